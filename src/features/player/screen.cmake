# Playback: the screen part, the player screen's state and its input model.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/player_gesture_math.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_gesture_math.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_keys.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_keys.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_kinds.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_model.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_model.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_target.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_target.h")
