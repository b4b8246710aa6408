# Buttons and icon buttons: their colour and size rules in C++, their looks in QML.
set(zelvo_widgets_buttons_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_buttons_dir}/button_colors.cpp"
  "${zelvo_widgets_buttons_dir}/button_colors.h"
  "${zelvo_widgets_buttons_dir}/button_kinds.h"
  "${zelvo_widgets_buttons_dir}/button_metrics.cpp"
  "${zelvo_widgets_buttons_dir}/button_metrics.h"
  "${zelvo_widgets_buttons_dir}/button_style.cpp"
  "${zelvo_widgets_buttons_dir}/button_style.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_buttons_dir}")

set(zelvo_widgets_buttons_qml
  "${zelvo_widgets_buttons_dir}/qml/ZvButton.qml"
  "${zelvo_widgets_buttons_dir}/qml/ZvButtonLook.qml"
  "${zelvo_widgets_buttons_dir}/qml/ZvIconButton.qml"
  "${zelvo_widgets_buttons_dir}/qml/ZvIconButtonLook.qml")
foreach(file IN LISTS zelvo_widgets_buttons_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_buttons_qml})
