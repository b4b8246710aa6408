# The tests of src/features/guide/screen, in the time zone of Berlin, which changes its clocks.
zelvo_add_gtest(features_guide_tests
  features/guide/grid/berlin_time_zone.h
  features/guide/screen/guide_days_test.cpp
  features/guide/screen/guide_screen_logic_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_guide_screen_tests
    features/guide/grid/berlin_time_zone.h
    features/guide/screen/guide_screen_test.cpp
    features/guide/screen/guide_snack_screen_test.cpp)
  target_link_libraries(features_guide_screen_tests PRIVATE zelvo_test_http_server)
endif()
