# Test programs of src/features/guide/screen, in a time zone that changes its clocks.
zelvo_add_gtest(features_guide_screen_tests
  features/guide/screen/changing_time_zone.h
  features/guide/screen/guide_days_test.cpp
  features/guide/screen/guide_screen_logic_test.cpp)
