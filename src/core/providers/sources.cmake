# The provider container: values made on first use, shared and watched.
zelvo_add_sources(zelvo_core
  SOURCES
    provider_family.h
    providers.h)
