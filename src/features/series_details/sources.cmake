# Series details: the page of one series with its seasons, its episodes and their watch states, and
# the episode Play goes on with.
zelvo_add_sources(zelvo_app
  SOURCES
    series_details_face.cpp
    series_details_face.h
    series_details_view_model.cpp
    series_details_view_model.h
    series_episode_list.cpp
    series_episode_list.h
    series_position.cpp
    series_position.h
  QML
    qml/SeriesDetailsScreen.qml
    qml/SeriesEpisodeRow.qml)
