# Playback: the preview part, one live channel playing inside another screen.
zelvo_add_sources(zelvo_app
  SOURCES
    live_preview_model.cpp
    live_preview_model.h
  QML
    qml/LivePreviewVideo.qml)

