# Grouped lists, state views, the favourite button and the play glow.
set(zelvo_widgets_lists_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_lists_dir}/dashed_ring.cpp"
  "${zelvo_widgets_lists_dir}/dashed_ring.h"
  "${zelvo_widgets_lists_dir}/list_math.cpp"
  "${zelvo_widgets_lists_dir}/list_math.h"
  "${zelvo_widgets_lists_dir}/zv_list_math.cpp"
  "${zelvo_widgets_lists_dir}/zv_list_math.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_lists_dir}")

set(zelvo_widgets_lists_qml
  "${zelvo_widgets_lists_dir}/qml/ZvGroup.qml"
  "${zelvo_widgets_lists_dir}/qml/ZvListRow.qml"
  "${zelvo_widgets_lists_dir}/qml/ZvListRowLook.qml"
  "${zelvo_widgets_lists_dir}/qml/ZvStateView.qml"
  "${zelvo_widgets_lists_dir}/qml/ZvStateEmblem.qml"
  "${zelvo_widgets_lists_dir}/qml/ZvFavoriteButton.qml"
  "${zelvo_widgets_lists_dir}/qml/ZvPlayGlow.qml"
  )
foreach(file IN LISTS zelvo_widgets_lists_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_lists_qml})
