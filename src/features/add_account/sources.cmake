# The add account screen: its view-model and its view.
set(zelvo_add_account_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_add_account_dir}/account_form.cpp"
  "${zelvo_add_account_dir}/account_form.h"
  "${zelvo_add_account_dir}/add_account_view_model.cpp"
  "${zelvo_add_account_dir}/add_account_view_model.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_add_account_dir}")
set(zelvo_add_account_qml
  "${zelvo_add_account_dir}/qml/AddAccountFileButton.qml"
  "${zelvo_add_account_dir}/qml/AddAccountGuideCard.qml"
  "${zelvo_add_account_dir}/qml/AddAccountScreen.qml"
  "${zelvo_add_account_dir}/qml/ConnectFailureSheet.qml"
  )
foreach(file IN LISTS zelvo_add_account_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_add_account_qml})
# The connection-test panel floated over the form while a test is shown.
include("${zelvo_add_account_dir}/connection_test_panel.cmake")
