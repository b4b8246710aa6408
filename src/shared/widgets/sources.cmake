# The Zv controls: ZvIcon with its ambient icon theme, the pressable base with its focus ring, and
# the services the controls draw and time with.
set(zelvo_widgets_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_dir}/icon_theme.cpp"
  "${zelvo_widgets_dir}/icon_theme.h"
  "${zelvo_widgets_dir}/interaction.h"
  "${zelvo_widgets_dir}/pressable.cpp"
  "${zelvo_widgets_dir}/pressable.h"
  "${zelvo_widgets_dir}/widget_services.cpp"
  "${zelvo_widgets_dir}/widget_services.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_dir}")

set(zelvo_widgets_qml
  "${zelvo_widgets_dir}/qml/ZvFocusRing.qml"
  "${zelvo_widgets_dir}/qml/ZvIcon.qml"
  "${zelvo_widgets_dir}/qml/ZvPressable.qml")
foreach(file IN LISTS zelvo_widgets_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_qml})

# The control families, each in its own folder.
foreach(family IN ITEMS effects buttons fields selection progress badges overlays snacks navigation lists
               media)
  include("${zelvo_widgets_dir}/${family}/sources.cmake")
endforeach()
