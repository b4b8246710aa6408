# Test programs of src/core/session.
zelvo_add_gtest(core_session_tests
  core/session/session_test.cpp)
