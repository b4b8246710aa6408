# The tests of src/features/dev/data_check.
zelvo_add_gtest(features_tests
  features/dev/data_check/data_check_view_model_test.cpp
  features/dev/data_check/data_self_test_test.cpp
  features/dev/data_check/self_test_files_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/dev/data_check/data_check_screen_test.cpp)
endif()
