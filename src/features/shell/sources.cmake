# The adaptive shell around the seven destinations, with the offline strip.
set(zelvo_shell_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_shell_dir}/offline_status.cpp"
  "${zelvo_shell_dir}/offline_status.h"
  "${zelvo_shell_dir}/shell_navigation.cpp"
  "${zelvo_shell_dir}/shell_navigation.h"
  "${zelvo_shell_dir}/shell_view_model.cpp"
  "${zelvo_shell_dir}/shell_view_model.h"
  "${zelvo_shell_dir}/shell_watches.cpp"
  "${zelvo_shell_dir}/shell_watches.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_shell_dir}")
set(zelvo_shell_qml
  "${zelvo_shell_dir}/qml/AppShell.qml"
  "${zelvo_shell_dir}/qml/OfflineBanner.qml"
  )
foreach(file IN LISTS zelvo_shell_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_shell_qml})
