# The tests of src/features/series.
zelvo_add_gtest(features_tests
  features/series/series_landing_test.cpp)
if(ZELVO_GUI)
  # The series screen over a series catalogue in a real database, and the way from the shell's
  # series tab to a series on the keyboard alone.
  zelvo_add_screen_test(features_screen_tests
    features/series/series_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server
    zelvo_test_player_fakes)
endif()
