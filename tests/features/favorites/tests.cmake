# The tests of src/features/favorites.
zelvo_add_gtest(features_tests
  features/favorites/favorites_view_model_test.cpp)
if(ZELVO_GUI)
  # The favourites screen over the home catalogue in a real database, on fake engines.
  zelvo_add_screen_test(features_screen_tests
    features/favorites/favorites_screen_test.cpp
    features/account_setup/setup_server.h)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_player_fakes
                                                                zelvo_test_http_server)
endif()
