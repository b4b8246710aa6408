# Playlist downloads and imported playlist files.
zelvo_add_sources(zelvo_data
  SOURCES
    playlist_files.cpp
    playlist_files.h
    playlist_loader.cpp
    playlist_loader.h)
