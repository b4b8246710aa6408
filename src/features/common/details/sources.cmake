# The details kit: what the pages of a film and of a series share, the film facts and the action
# tiles.
zelvo_add_sources(zelvo_app
  SOURCES
    movie_facts.cpp
    movie_facts.h
  QML
    qml/MovieActionTile.qml)
