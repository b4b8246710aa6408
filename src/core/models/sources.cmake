# Differences between two lists, the walk from one to the other, and the list models built on them.
zelvo_add_sources(zelvo_core
  SOURCES
    keyed_list_model.h
    list_diff.cpp
    list_diff.h
    list_transition.h
    walking_list_model.h)
