# Switches, segmented controls, tabs and chips.
zelvo_add_sources(zelvo_app
  SOURCES
    selection_looks.cpp
    selection_looks.h
    switch_base.cpp
    switch_base.h
  QML
    qml/ZvChip.qml
    qml/ZvChipFace.qml
    qml/ZvSegment.qml
    qml/ZvSegmentFace.qml
    qml/ZvSegmented.qml
    qml/ZvSwitch.qml
    qml/ZvSwitchFace.qml
    qml/ZvTabFace.qml
    qml/ZvTabs.qml)

