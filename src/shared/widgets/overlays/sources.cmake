# The overlay layer above the pages: dialogs and sheets over a blurred scrim.
set(zelvo_widgets_overlays_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_overlays_dir}/overlay_host.cpp"
  "${zelvo_widgets_overlays_dir}/overlay_host.h"
  "${zelvo_widgets_overlays_dir}/overlay_looks.cpp"
  "${zelvo_widgets_overlays_dir}/overlay_looks.h"
  "${zelvo_widgets_overlays_dir}/overlay_stack.cpp"
  "${zelvo_widgets_overlays_dir}/overlay_stack.h"
  "${zelvo_widgets_overlays_dir}/sheet_drag.cpp"
  "${zelvo_widgets_overlays_dir}/sheet_drag.h"
  "${zelvo_widgets_overlays_dir}/zv_overlays.cpp"
  "${zelvo_widgets_overlays_dir}/zv_overlays.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_overlays_dir}")

set(zelvo_widgets_overlays_qml
  "${zelvo_widgets_overlays_dir}/qml/ZvOverlayLayer.qml"
  "${zelvo_widgets_overlays_dir}/qml/ZvOverlayFrame.qml"
  "${zelvo_widgets_overlays_dir}/qml/ZvBlurScrim.qml"
  "${zelvo_widgets_overlays_dir}/qml/ZvSheetBody.qml"
  "${zelvo_widgets_overlays_dir}/qml/ZvDialog.qml"
  "${zelvo_widgets_overlays_dir}/qml/ZvSheetOption.qml"
  )
foreach(file IN LISTS zelvo_widgets_overlays_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_overlays_qml})
