# The tests of src/features/movies.
zelvo_add_gtest(features_tests
  features/movies/movie_details_face_test.cpp)
if(ZELVO_GUI)
  # The movies screen and a film's page over a film catalogue in a real database, and the way from
  # the shell to a film and the player on the keyboard alone.
  zelvo_add_screen_test(features_screen_tests
    features/movies/movies_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server
    zelvo_test_player_fakes)
endif()
