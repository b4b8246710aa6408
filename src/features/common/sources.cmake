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
    movie_details_source.cpp
    movie_details_source.h
    series_details_source.cpp
    series_details_source.h
    value_row_model.h)
