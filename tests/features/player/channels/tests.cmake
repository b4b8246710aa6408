# The tests of the player's channels part.
find_package(Qt6 REQUIRED COMPONENTS Test)

# The panel's model over a temporary database on manual time.
zelvo_add_gtest(features_tests
  features/player/channels/channel_panel_model_test.cpp)
target_link_libraries(features_tests PRIVATE Qt6::Test)

# The panel on the screen stage.
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/player/channels/channel_panel_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()
