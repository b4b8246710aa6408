# The adaptive shell around the seven destinations, with the offline strip.
zelvo_add_sources(zelvo_app
  SOURCES
    offline_status.cpp
    offline_status.h
    shell_navigation.cpp
    shell_navigation.h
    shell_view_model.cpp
    shell_view_model.h
    shell_watches.cpp
    shell_watches.h
  QML
    qml/AppShell.qml
    qml/OfflineBanner.qml)
