# Playback: the controller part, the logic of one player screen over its engine.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/now_playing.h"
  "${CMAKE_CURRENT_LIST_DIR}/now_playing_resolver.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/now_playing_resolver.h"
  "${CMAKE_CURRENT_LIST_DIR}/play_target.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/play_target.h"
  "${CMAKE_CURRENT_LIST_DIR}/playback_controller.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/playback_controller.h"
  "${CMAKE_CURRENT_LIST_DIR}/playback_failure.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/playback_failure.h"
  "${CMAKE_CURRENT_LIST_DIR}/track_choice.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/track_choice.h")
