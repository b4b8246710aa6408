# Playback: the window part: the bridge to the runner's window and keeping the display awake.
zelvo_add_sources(zelvo_app
  SOURCES
    display_awake.cpp
    display_awake.h
    player_window.cpp
    player_window.h)

# On Linux the desktop's screen saver is held off over the session bus.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_package(Qt6 REQUIRED COMPONENTS DBus)
  zelvo_add_sources(zelvo_app SOURCES display_awake_screen_saver.cpp display_awake_screen_saver.h)
  target_link_libraries(zelvo_app PRIVATE Qt6::DBus)
endif()
