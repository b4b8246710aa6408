# The records the catalogue sources make, and UTF-8 text.
zelvo_add_sources(zelvo_data
  SOURCES
    catalog_records.h
    catalog_text.cpp
    catalog_text.h
    utf8_text.cpp
    utf8_text.h)
