# The splash screen: its controller and its animated view.
zelvo_add_sources(zelvo_app
  SOURCES
    splash_backdrop.cpp
    splash_backdrop.h
    splash_style.cpp
    splash_style.h
    splash_view_model.cpp
    splash_view_model.h
  QML
    qml/SplashGlowBar.qml
    qml/SplashScreen.qml)
