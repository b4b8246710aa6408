# What every screen is made of: the view-model base, the turn after a window's next frame, and the
# page that stands in for a screen still to come.
zelvo_add_sources(zelvo_app
  SOURCES
    next_frame_turn.cpp
    next_frame_turn.h
    view_model.cpp
    view_model.h
  QML
    qml/PlaceholderPage.qml)
