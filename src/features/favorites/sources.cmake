# Favourites: the favourite channels, movies and series by kind, reordered and removed in place.
zelvo_add_sources(zelvo_app
  SOURCES
    favorite_rows.cpp
    favorite_rows.h
    favorites_view_model.cpp
    favorites_view_model.h
  QML
    qml/FavoriteEditRow.qml
    qml/FavoritesScreen.qml)
