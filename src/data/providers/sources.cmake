# The providers of the data foundation's services.
zelvo_add_sources(zelvo_data
  SOURCES
    core_providers.cpp
    core_providers.h)
