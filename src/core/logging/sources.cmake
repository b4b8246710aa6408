# The core layer's logging categories and the texts that describe errors in their lines.
zelvo_add_sources(zelvo_core
  SOURCES
    exception_text.cpp
    exception_text.h
    log_categories.cpp
    log_categories.h)
