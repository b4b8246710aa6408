# The tests of the player's layers part.

# The layer values and the failure view's content; the failure of a load through the controller,
# over a fake engine and over real libmpv against a loopback server.
zelvo_add_gtest(features_tests features/player/layers/player_layers_test.cpp)
target_link_libraries(features_tests PRIVATE
  zelvo_test_fake_player_engine zelvo_test_http_server)

# The pointer surface, offscreen on virtual time.
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/player/layers/player_gesture_surface_test.cpp)
endif()
