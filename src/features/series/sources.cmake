# Series: the series destination with its curated landing, genres and sorted listings.
zelvo_add_sources(zelvo_app
  SOURCES
    series_faces.cpp
    series_faces.h
    series_landing.cpp
    series_landing.h
    series_screen_view_model.cpp
    series_screen_view_model.h
  QML
    qml/SeriesContinueCard.qml
    qml/SeriesFeatured.qml
    qml/SeriesGenreTile.qml
    qml/SeriesLanding.qml
    qml/SeriesRatingChip.qml
    qml/SeriesScreen.qml)
