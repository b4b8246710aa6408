# The tests of src/features/profiles.
zelvo_add_gtest(features_fixed_time_zone_tests
  features/profiles/profiles_logic_test.cpp
  features/profiles/profiles_view_model_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/profiles/profiles_screen_test.cpp)
endif()
