# Differences between two lists, for the list models.
zelvo_add_sources(zelvo_core
  SOURCES
    list_diff.cpp
    list_diff.h)
