# Playback: the engine over libmpv, loaded at run time and never linked.
zelvo_add_sources(zelvo_player_engine
  SOURCES
    engine_providers.cpp
    engine_providers.h
    engine_state.cpp
    engine_state.h
    live_reopen.cpp
    live_reopen.h
    log_categories.cpp
    log_categories.h
    mpv_engine.cpp
    mpv_engine.h
    mpv_library.cpp
    mpv_library.h
    mpv_log_relay.cpp
    mpv_log_relay.h
    mpv_values.cpp
    mpv_values.h
    playback_text.cpp
    playback_text.h
    player_engine.h)

