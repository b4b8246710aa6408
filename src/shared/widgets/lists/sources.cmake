# Grouped lists, state views, the favourite button and the play glow.
zelvo_add_sources(zelvo_app
  SOURCES
    dashed_ring.cpp
    dashed_ring.h
    list_math.cpp
    list_math.h
    zv_list_math.cpp
    zv_list_math.h
  QML
    qml/ZvGroup.qml
    qml/ZvListRow.qml
    qml/ZvListRowLook.qml
    qml/ZvStateView.qml
    qml/ZvStateEmblem.qml
    qml/ZvFavoriteButton.qml
    qml/ZvPlayGlow.qml)

