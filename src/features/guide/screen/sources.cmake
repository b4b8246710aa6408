# The guide screen and the programme details.
zelvo_add_sources(zelvo_app
  SOURCES
    category_filter.cpp
    category_filter.h
    guide_days.cpp
    guide_days.h
    guide_refresh_status.cpp
    guide_refresh_status.h
    guide_screen_view_model.cpp
    guide_screen_view_model.h
    programme_details_face.cpp
    programme_details_face.h
    programme_details_model.cpp
    programme_details_model.h
  QML
    qml/GuideScreen.qml
    qml/ProgrammeDetails.qml)
