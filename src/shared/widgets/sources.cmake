# The Zv controls: ZvIcon with its ambient icon theme, the pressable base with its focus ring, and
# the services the controls draw and time with.
set(zelvo_widgets_dir "${CMAKE_CURRENT_LIST_DIR}")
zelvo_add_sources(zelvo_app
  SOURCES
    icon_theme.cpp
    icon_theme.h
    interaction.h
    item_accessible.cpp
    item_accessible.h
    pressable.cpp
    pressable.h
    pressable_accessible.cpp
    pressable_accessible.h
    widget_services.cpp
    widget_services.h
  QML
    qml/ZvFocusRing.qml
    qml/ZvIcon.qml
    qml/ZvPressable.qml)

# The control families, each in its own folder.
foreach(family IN ITEMS effects buttons fields selection progress badges overlays snacks navigation lists
               media)
  include("${zelvo_widgets_dir}/${family}/sources.cmake")
endforeach()
