# The hero kit: the films the home screen and the movies landing feature, and their faces.
zelvo_add_sources(zelvo_app
  SOURCES
    hero_face.cpp
    hero_face.h
    hero_items.cpp
    hero_items.h)
