# What every screen is made of: the view-model base.
zelvo_add_sources(zelvo_app
  SOURCES
    view_model.cpp
    view_model.h)
