# The session: the launch decision, the active account and the parental service of the run.
zelvo_add_sources(zelvo_data
  SOURCES
    session.cpp
    session.h
    session_providers.cpp
    session_providers.h)
