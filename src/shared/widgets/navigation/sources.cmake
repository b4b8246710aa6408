# Navigation: the bottom bar, the side rail, the top bar and the chrome insets.
set(zelvo_widgets_navigation_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_navigation_dir}/chrome_insets.cpp"
  "${zelvo_widgets_navigation_dir}/chrome_insets.h"
  "${zelvo_widgets_navigation_dir}/nav_item.h"
  "${zelvo_widgets_navigation_dir}/nav_looks.cpp"
  "${zelvo_widgets_navigation_dir}/nav_looks.h"
  "${zelvo_widgets_navigation_dir}/nav_metrics.cpp"
  "${zelvo_widgets_navigation_dir}/nav_metrics.h"
  "${zelvo_widgets_navigation_dir}/zv_nav.cpp"
  "${zelvo_widgets_navigation_dir}/zv_nav.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_navigation_dir}")

set(zelvo_widgets_navigation_qml
  "${zelvo_widgets_navigation_dir}/qml/ZvBottomNav.qml"
  "${zelvo_widgets_navigation_dir}/qml/ZvBottomNavFace.qml"
  "${zelvo_widgets_navigation_dir}/qml/ZvNavRail.qml"
  "${zelvo_widgets_navigation_dir}/qml/ZvRailFace.qml"
  "${zelvo_widgets_navigation_dir}/qml/ZvTopBar.qml"
  )
foreach(file IN LISTS zelvo_widgets_navigation_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_navigation_qml})
