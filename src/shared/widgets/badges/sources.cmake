# Badges, the metadata line and the brand marks.
set(zelvo_widgets_badges_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_badges_dir}/badge_style.cpp"
  "${zelvo_widgets_badges_dir}/badge_style.h"
  "${zelvo_widgets_badges_dir}/logo_geometry.cpp"
  "${zelvo_widgets_badges_dir}/logo_geometry.h"
  "${zelvo_widgets_badges_dir}/logo_layer.cpp"
  "${zelvo_widgets_badges_dir}/logo_layer.h"
  "${zelvo_widgets_badges_dir}/logo_picture.cpp"
  "${zelvo_widgets_badges_dir}/logo_picture.h"
  "${zelvo_widgets_badges_dir}/wrap_layout.cpp"
  "${zelvo_widgets_badges_dir}/wrap_layout.h"
  "${zelvo_widgets_badges_dir}/wrap_row.cpp"
  "${zelvo_widgets_badges_dir}/wrap_row.h"
  "${zelvo_widgets_badges_dir}/zv_badge_tone.h"
  "${zelvo_widgets_badges_dir}/zv_brand.cpp"
  "${zelvo_widgets_badges_dir}/zv_brand.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_badges_dir}")

set(zelvo_widgets_badges_qml
  "${zelvo_widgets_badges_dir}/qml/ZvBadge.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvBrandLockup.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvDotSeparator.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvFreshBadge.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvLiveBadge.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvLogoMark.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvMetaLine.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvPinBadge.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvQualityBadge.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvRating.qml"
  "${zelvo_widgets_badges_dir}/qml/ZvWordmark.qml"
  )
foreach(file IN LISTS zelvo_widgets_badges_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_badges_qml})
