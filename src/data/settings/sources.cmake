# The stored preferences and their controller.
zelvo_add_sources(zelvo_data
  SOURCES
    app_settings.cpp
    app_settings.h
    app_settings_controller.cpp
    app_settings_controller.h
    preferences_store.cpp
    preferences_store.h
    settings_providers.h
    stored_settings.cpp
    stored_settings.h)
