# Playback: the layers part, what the player screen draws from its state and the pointer surface.
zelvo_add_sources(zelvo_app
  SOURCES
    player_failure_view.cpp
    player_failure_view.h
    player_gesture_surface.cpp
    player_gesture_surface.h
    player_layers.cpp
    player_layers.h)
