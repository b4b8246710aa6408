# Playback: the channels part, the zapping list of the playing channel's category.
zelvo_add_sources(zelvo_app
  SOURCES
    channel_panel_model.cpp
    channel_panel_model.h
    channel_panel_rows.cpp
    channel_panel_rows.h
  QML
    qml/ChannelPanel.qml
    qml/ChannelPanelRow.qml)

