# The tests of src/features/settings.
zelvo_add_gtest(features_fixed_time_zone_tests
  features/settings/settings_logic_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/settings/settings_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()
