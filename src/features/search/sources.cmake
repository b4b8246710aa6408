# Search: the catalogue's names as the user types, with type, genre and year filters, and the
# landing page of recent searches, popular titles and the tabs to browse.
zelvo_add_sources(zelvo_app
  SOURCES
    search_hits.cpp
    search_hits.h
    search_view_model.cpp
    search_view_model.h
  QML
    qml/SearchHighlight.qml
    qml/SearchLanding.qml
    qml/SearchResults.qml
    qml/SearchScreen.qml)
