# The providers the feature screens share.
zelvo_add_sources(zelvo_app
  SOURCES
    account_query.h
    account_request.h
    details_source.h
    feature_providers.cpp
    feature_providers.h
    live_now.cpp
    live_now.h
    log_categories.cpp
    log_categories.h
    movie_details_source.cpp
    movie_details_source.h
    series_details_source.cpp
    series_details_source.h
    value_row_model.h)

# The kits: what several feature areas share. A feature area uses no other area, only these.
foreach(kit IN ITEMS account browse details hero live parental preview video)
  include("${CMAKE_CURRENT_LIST_DIR}/${kit}/sources.cmake")
endforeach()
