# The tests of the player's window part.
# The window bridge over the real channels between the application and the runner.
zelvo_add_gtest(features_tests features/player/window/player_window_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_engine)

# Keeping the display awake, against a screen saver on a private D-Bus daemon.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  zelvo_add_gtest(features_tests features/player/window/display_awake_test.cpp)
  target_link_libraries(features_tests PRIVATE Qt6::DBus)
endif()

# QML's singleton PlayerWindow, on a screen stage.
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/player/window/player_window_qml_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_engine)
endif()
