# The root view's model: the page stack that follows the router.
zelvo_add_sources(zelvo_app
  SOURCES
    root_view_model.cpp
    root_view_model.h)
