# Playback: the screen part, the player screen's state and its input model.
zelvo_add_sources(zelvo_app
  SOURCES
    player_gesture_math.cpp
    player_gesture_math.h
    player_keys.cpp
    player_keys.h
    player_screen_key_filter.cpp
    player_screen_key_filter.h
    player_screen_kinds.h
    player_screen_model.cpp
    player_screen_model.h
    player_screen_target.cpp
    player_screen_target.h
  QML
    qml/PlayerChips.qml
    qml/PlayerLiveChrome.qml
    qml/PlayerLoadingChrome.qml
    qml/PlayerScreen.qml
    qml/PlayerVodChrome.qml
    qml/UpNextCard.qml)

