# Media controls: posters, thumbnails, rails, channel logos, rows and tiles.
zelvo_add_sources(zelvo_app
  SOURCES
    channel_list_model.cpp
    channel_list_model.h
    channel_logo.cpp
    channel_logo.h
    logo_background.cpp
    logo_background.h
    media_styles.cpp
    media_styles.h
    zv_channel_logos.cpp
    zv_channel_logos.h
  QML
    qml/ZvPoster.qml
    qml/ZvPosterLook.qml
    qml/ZvThumb.qml
    qml/ZvSectionHeader.qml
    qml/ZvRail.qml
    qml/ZvChannelLogo.qml
    qml/ZvChannelRow.qml
    qml/ZvChannelRowLook.qml
    qml/ZvChannelTile.qml
    qml/ZvChannelTileLook.qml)

