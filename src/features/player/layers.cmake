# Playback: the layers part, what the player screen draws from its state and the pointer surface.
set(zelvo_player_layers_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_player_layers_dir}/player_failure_view.cpp"
  "${zelvo_player_layers_dir}/player_failure_view.h"
  "${zelvo_player_layers_dir}/player_gesture_surface.cpp"
  "${zelvo_player_layers_dir}/player_gesture_surface.h"
  "${zelvo_player_layers_dir}/player_layers.cpp"
  "${zelvo_player_layers_dir}/player_layers.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_player_layers_dir}")
