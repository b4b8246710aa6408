# The tests of the player's screen part.
# The key rules and the gesture arithmetic, as tables.
zelvo_add_gtest(features_tests features/player/screen/player_screen_input_test.cpp)

# The screen's state and input model over a fake engine, a temporary database, the container's
# router, the window channel to a runner and manual time.
zelvo_add_gtest(features_tests features/player/screen/player_screen_model_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_test_player_fakes)

# The screen itself offscreen on virtual time over fake engines: keys before the focused control,
# the seek badge, Escape, the settings panel's frame, the chips, the failure view and the play
# routes.
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/player/screen/player_screen_view_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_player_fakes)
endif()
