# The overlay layer above the pages: dialogs and sheets over a blurred scrim.
zelvo_add_sources(zelvo_app
  SOURCES
    overlay_host.cpp
    overlay_host.h
    overlay_looks.cpp
    overlay_looks.h
    overlay_stack.cpp
    overlay_stack.h
    sheet_drag.cpp
    sheet_drag.h
    zv_overlays.cpp
    zv_overlays.h
  QML
    qml/ZvOverlayLayer.qml
    qml/ZvOverlayFrame.qml
    qml/ZvBlurScrim.qml
    qml/ZvSheetBody.qml
    qml/ZvDialog.qml
    qml/ZvSheetOption.qml)

