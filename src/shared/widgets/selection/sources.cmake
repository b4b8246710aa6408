# Switches, segmented controls, tabs and chips.
set(zelvo_widgets_selection_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_selection_dir}/selection_looks.cpp"
  "${zelvo_widgets_selection_dir}/selection_looks.h"
  "${zelvo_widgets_selection_dir}/switch_base.cpp"
  "${zelvo_widgets_selection_dir}/switch_base.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_selection_dir}")

set(zelvo_widgets_selection_qml
  "${zelvo_widgets_selection_dir}/qml/ZvChip.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvChipFace.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvSegment.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvSegmentFace.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvSegmented.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvSwitch.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvSwitchFace.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvTabFace.qml"
  "${zelvo_widgets_selection_dir}/qml/ZvTabs.qml")
foreach(file IN LISTS zelvo_widgets_selection_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_selection_qml})
