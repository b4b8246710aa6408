# Playback: the settings part, the player's settings panel and the labels it shares with the chrome.
set(zelvo_player_settings_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_player_settings_dir}/player_labels.cpp"
  "${zelvo_player_settings_dir}/player_labels.h"
  "${zelvo_player_settings_dir}/player_settings_choice_list.cpp"
  "${zelvo_player_settings_dir}/player_settings_choice_list.h"
  "${zelvo_player_settings_dir}/player_settings_content.cpp"
  "${zelvo_player_settings_dir}/player_settings_content.h"
  "${zelvo_player_settings_dir}/player_settings_panel_model.cpp"
  "${zelvo_player_settings_dir}/player_settings_panel_model.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_player_settings_dir}")

set(zelvo_player_settings_qml
  "${zelvo_player_settings_dir}/qml/PlayerSettingsOption.qml"
  "${zelvo_player_settings_dir}/qml/PlayerSettingsPanel.qml"
  "${zelvo_player_settings_dir}/qml/PlayerSettingsSection.qml"
  "${zelvo_player_settings_dir}/qml/PlayerSettingsSpeedStrip.qml")
foreach(file IN LISTS zelvo_player_settings_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_player_settings_qml})
