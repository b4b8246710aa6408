# Playback: the channels part, the zapping list of the playing channel's category.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/channel_panel_list.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/channel_panel_list.h"
  "${CMAKE_CURRENT_LIST_DIR}/channel_panel_model.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/channel_panel_model.h"
  "${CMAKE_CURRENT_LIST_DIR}/channel_panel_rows.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/channel_panel_rows.h")

set(zelvo_player_channels_qml
  "${CMAKE_CURRENT_LIST_DIR}/qml/ChannelPanel.qml"
  "${CMAKE_CURRENT_LIST_DIR}/qml/ChannelPanelRow.qml")
foreach(file IN LISTS zelvo_player_channels_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_player_channels_qml})
