# Buttons and icon buttons: their colour and size rules in C++, their looks in QML.
zelvo_add_sources(zelvo_app
  SOURCES
    button_colors.cpp
    button_colors.h
    button_kinds.h
    button_metrics.cpp
    button_metrics.h
    button_style.cpp
    button_style.h
  QML
    qml/ZvButton.qml
    qml/ZvButtonLook.qml
    qml/ZvIconButton.qml
    qml/ZvIconButtonLook.qml)

