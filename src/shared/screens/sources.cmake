# What every screen is made of: the view-model base, and the page that stands in for a screen
# still to come.
zelvo_add_sources(zelvo_app
  SOURCES
    view_model.cpp
    view_model.h
  QML
    qml/PlaceholderPage.qml)
