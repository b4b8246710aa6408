# Differences between two lists, for the list models.
zelvo_add_sources(zelvo_core
  SOURCES
    keyed_list_model.h
    list_diff.cpp
    list_diff.h)
