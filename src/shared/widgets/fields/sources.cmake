# Text fields and their text menu.
set(zelvo_widgets_fields_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_fields_dir}/field_look.cpp"
  "${zelvo_widgets_fields_dir}/field_look.h"
  "${zelvo_widgets_fields_dir}/search_field.cpp"
  "${zelvo_widgets_fields_dir}/search_field.h"
  "${zelvo_widgets_fields_dir}/text_menu.cpp"
  "${zelvo_widgets_fields_dir}/text_menu.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_fields_dir}")

set(zelvo_widgets_fields_qml
  "${zelvo_widgets_fields_dir}/qml/ZvFieldInput.qml"
  "${zelvo_widgets_fields_dir}/qml/ZvSearchField.qml"
  "${zelvo_widgets_fields_dir}/qml/ZvTextField.qml"
  "${zelvo_widgets_fields_dir}/qml/ZvTextMenu.qml"
  )
foreach(file IN LISTS zelvo_widgets_fields_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_fields_qml})
