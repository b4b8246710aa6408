# What the screens ask of the desktop: opening a web address, sharing a text, recognising speech
# and touch feedback.
zelvo_add_sources(zelvo_app
  SOURCES
    address_opener.cpp
    address_opener.h
    haptics.h
    log_categories.cpp
    log_categories.h
    text_sharer.cpp
    text_sharer.h)
include("${CMAKE_CURRENT_LIST_DIR}/speech/sources.cmake")
