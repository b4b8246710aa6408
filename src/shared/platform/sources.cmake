# What the screens ask of the desktop: opening a web address and sharing a text.
zelvo_add_sources(zelvo_app
  SOURCES
    address_opener.cpp
    address_opener.h
    text_sharer.cpp
    text_sharer.h)
