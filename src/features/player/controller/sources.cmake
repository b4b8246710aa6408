# Playback: the controller part, the logic of one player screen over its engine.
zelvo_add_sources(zelvo_app
  SOURCES
    now_playing.h
    now_playing_resolver.cpp
    now_playing_resolver.h
    play_target.cpp
    play_target.h
    playback_controller.cpp
    playback_controller.h
    playback_failure.cpp
    playback_failure.h
    track_choice.cpp
    track_choice.h)
