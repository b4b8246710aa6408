# Playback: the settings part, the player's settings panel and the labels it shares with the chrome.
zelvo_add_sources(zelvo_app
  SOURCES
    player_labels.cpp
    player_labels.h
    player_settings_choice_list.cpp
    player_settings_choice_list.h
    player_settings_content.cpp
    player_settings_content.h
    player_settings_panel_model.cpp
    player_settings_panel_model.h
  QML
    qml/PlayerSettingsOption.qml
    qml/PlayerSettingsPanel.qml
    qml/PlayerSettingsSection.qml
    qml/PlayerSettingsSpeedStrip.qml)

