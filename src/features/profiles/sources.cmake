# The profiles screen: its view-model and its view.
zelvo_add_sources(zelvo_app
  SOURCES
    account_menu.cpp
    account_menu.h
    profile_tile_model.cpp
    profile_tile_model.h
    profile_tiles.cpp
    profile_tiles.h
    profiles_view_model.cpp
    profiles_view_model.h
  QML
    qml/ProfileAccountTile.qml
    qml/ProfileAddTile.qml
    qml/ProfileDangerOption.qml
    qml/ProfilesScreen.qml)
