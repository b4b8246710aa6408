# The image cache's parts: network pictures downloaded once and kept on disk in the cache folder,
# and the decoded pictures in memory.
zelvo_add_sources(zelvo_data
  SOURCES
    decoded_picture_cache.cpp
    decoded_picture_cache.h
    hashed_disk_cache.cpp
    hashed_disk_cache.h
    image_downloads.cpp
    image_downloads.h
    image_source.cpp
    image_source.h)
