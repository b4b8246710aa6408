# The splash screen: its controller and its animated view.
set(zelvo_splash_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_splash_dir}/splash_backdrop.cpp"
  "${zelvo_splash_dir}/splash_backdrop.h"
  "${zelvo_splash_dir}/splash_style.cpp"
  "${zelvo_splash_dir}/splash_style.h"
  "${zelvo_splash_dir}/splash_target.cpp"
  "${zelvo_splash_dir}/splash_target.h"
  "${zelvo_splash_dir}/splash_view_model.cpp"
  "${zelvo_splash_dir}/splash_view_model.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_splash_dir}")
set(zelvo_splash_qml
  "${zelvo_splash_dir}/qml/SplashGlowBar.qml"
  "${zelvo_splash_dir}/qml/SplashScreen.qml"
  )
foreach(file IN LISTS zelvo_splash_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_splash_qml})
