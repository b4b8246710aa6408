# Playback: the window part: the bridge to the runner's window and keeping the display awake.
set(zelvo_player_window_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_player_window_dir}/display_awake.cpp"
  "${zelvo_player_window_dir}/display_awake.h"
  "${zelvo_player_window_dir}/player_window.cpp"
  "${zelvo_player_window_dir}/player_window.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_player_window_dir}")

# On Linux the desktop's screen saver is held off over the session bus.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_package(Qt6 REQUIRED COMPONENTS DBus)
  target_sources(zelvo_app PRIVATE
    "${zelvo_player_window_dir}/display_awake_screen_saver.cpp"
    "${zelvo_player_window_dir}/display_awake_screen_saver.h")
  target_link_libraries(zelvo_app PRIVATE Qt6::DBus)
endif()
