# The failure family and the low-level errors it is made from.
zelvo_add_sources(zelvo_core
  SOURCES
    failure.cpp
    failure.h
    failure_boundary.h
    transport_error.cpp
    transport_error.h)
