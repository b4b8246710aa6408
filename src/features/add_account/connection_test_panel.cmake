# The connection-test panel: its model, the pure texts and figures it shows, and its view.
target_sources(zelvo_app PRIVATE
  "${zelvo_add_account_dir}/connection_test_panel_content.cpp"
  "${zelvo_add_account_dir}/connection_test_panel_content.h"
  "${zelvo_add_account_dir}/connection_test_panel_model.cpp"
  "${zelvo_add_account_dir}/connection_test_panel_model.h")
set(zelvo_test_panel_qml
  "${zelvo_add_account_dir}/qml/ConnectionTestPanel.qml"
  "${zelvo_add_account_dir}/qml/TestPanelStatusDot.qml"
  "${zelvo_add_account_dir}/qml/TestPanelStepRow.qml"
  )
foreach(file IN LISTS zelvo_test_panel_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_test_panel_qml})
