# Navigation: the bottom bar, the side rail, the top bar and the chrome insets.
zelvo_add_sources(zelvo_app
  SOURCES
    chrome_insets.cpp
    chrome_insets.h
    nav_item.h
    nav_looks.cpp
    nav_looks.h
    nav_metrics.cpp
    nav_metrics.h
    zv_nav.cpp
    zv_nav.h
  QML
    qml/ZvBottomNav.qml
    qml/ZvBottomNavFace.qml
    qml/ZvNavRail.qml
    qml/ZvRailFace.qml
    qml/ZvTopBar.qml)

