# Snack messages: one at a time at the bottom of the window, timed by the scheduler.
zelvo_add_sources(zelvo_app
  SOURCES
    accessible_alert.cpp
    accessible_alert.h
    shown_snack.cpp
    shown_snack.h
    snack_host.cpp
    snack_host.h
    snack_layer.cpp
    snack_layer.h
    snack_layout.cpp
    snack_layout.h
    snack_tone.cpp
    snack_tone.h
    zv_snack_layout.h
    zv_snack_tone.h
  QML
    qml/ZvSnack.qml
    qml/ZvSnackActionLook.qml
    qml/ZvSnackLayer.qml)

