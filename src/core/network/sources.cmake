# Whether a network is there, and the system's network settings.
zelvo_add_sources(zelvo_core
  SOURCES
    address_redaction.cpp
    address_redaction.h
    connectivity.cpp
    connectivity.h
    network_providers.h
    network_settings.cpp
    network_settings.h
    online_flag.cpp
    online_flag.h
    qt_connectivity.cpp
    qt_connectivity.h)
