# The session: the launch decision, the active account and the parental service of the run.
target_sources(zelvo_app PRIVATE
  core/session/session.cpp
  core/session/session.h
  core/session/session_providers.cpp
  core/session/session_providers.h)
