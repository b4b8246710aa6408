# The account setup screen: its view-model and its view.
set(zelvo_account_setup_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_account_setup_dir}/account_setup_content.cpp"
  "${zelvo_account_setup_dir}/account_setup_content.h"
  "${zelvo_account_setup_dir}/account_setup_decision.cpp"
  "${zelvo_account_setup_dir}/account_setup_decision.h"
  "${zelvo_account_setup_dir}/account_setup_view_model.cpp"
  "${zelvo_account_setup_dir}/account_setup_view_model.h"
  "${zelvo_account_setup_dir}/setup_section_line.cpp"
  "${zelvo_account_setup_dir}/setup_section_line.h"
  "${zelvo_account_setup_dir}/setup_stats.cpp"
  "${zelvo_account_setup_dir}/setup_stats.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_account_setup_dir}")
set(zelvo_account_setup_qml
  "${zelvo_account_setup_dir}/qml/AccountSetupScreen.qml"
  )
foreach(file IN LISTS zelvo_account_setup_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_account_setup_qml})
