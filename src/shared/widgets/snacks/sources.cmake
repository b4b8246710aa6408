# Snack messages: one at a time at the bottom of the window, timed by the scheduler.
set(zelvo_widgets_snacks_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_snacks_dir}/accessible_alert.cpp"
  "${zelvo_widgets_snacks_dir}/accessible_alert.h"
  "${zelvo_widgets_snacks_dir}/shown_snack.cpp"
  "${zelvo_widgets_snacks_dir}/shown_snack.h"
  "${zelvo_widgets_snacks_dir}/snack_host.cpp"
  "${zelvo_widgets_snacks_dir}/snack_host.h"
  "${zelvo_widgets_snacks_dir}/snack_layer.cpp"
  "${zelvo_widgets_snacks_dir}/snack_layer.h"
  "${zelvo_widgets_snacks_dir}/snack_layout.cpp"
  "${zelvo_widgets_snacks_dir}/snack_layout.h"
  "${zelvo_widgets_snacks_dir}/snack_tone.cpp"
  "${zelvo_widgets_snacks_dir}/snack_tone.h"
  "${zelvo_widgets_snacks_dir}/zv_snack_layout.h"
  "${zelvo_widgets_snacks_dir}/zv_snack_tone.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_snacks_dir}")

set(zelvo_widgets_snacks_qml
  "${zelvo_widgets_snacks_dir}/qml/ZvSnack.qml"
  "${zelvo_widgets_snacks_dir}/qml/ZvSnackActionLook.qml"
  "${zelvo_widgets_snacks_dir}/qml/ZvSnackLayer.qml"
  )
foreach(file IN LISTS zelvo_widgets_snacks_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_snacks_qml})
