# The tests of src/features/onboarding.
zelvo_add_gtest(features_tests
  features/onboarding/onboarding_pages_test.cpp
  features/onboarding/onboarding_view_model_test.cpp)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/onboarding/onboarding_screen_test.cpp)
endif()
