# The parental kit: whether a lock holds, and the PIN asked before the settings of other screens.
zelvo_add_sources(zelvo_app
  SOURCES
    lock_decision.cpp
    lock_decision.h
    settings_gate.cpp
    settings_gate.h)
