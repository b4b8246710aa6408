# The tests of the player's settings part.

# The labels and the panel's content as tables, and the panel's model over a fake engine.
zelvo_add_gtest(features_tests
  features/player/settings/player_labels_test.cpp
  features/player/settings/player_settings_panel_content_test.cpp
  features/player/settings/player_settings_panel_model_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_test_fake_player_engine)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/player/settings/player_settings_panel_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_player_fakes)
endif()
