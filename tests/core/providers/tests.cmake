# Test programs of src/core/providers beyond the container's own (in core_tests).
zelvo_add_gtest(core_provider_family_tests
  core/providers/provider_family_test.cpp)
