# Test programs of src/features/home.
zelvo_add_gtest(features_home_tests
  features/home/home_test.cpp)
