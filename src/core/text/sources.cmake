# Character classes shared by the readers.
zelvo_add_sources(zelvo_core
  SOURCES
    hex_digit.h
    white_space.h)
