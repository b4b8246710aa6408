# The tests of src/features/series_details.
zelvo_add_gtest(features_tests
  features/series_details/series_position_test.cpp)
if(ZELVO_GUI)
  # A series' page over a stored series and its progress in a real database, and the way from its
  # page to an episode of another season on the keyboard alone.
  zelvo_add_screen_test(features_screen_tests
    features/series_details/series_details_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server
    zelvo_test_player_fakes)
endif()
