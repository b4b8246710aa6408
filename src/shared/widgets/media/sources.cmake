# Media controls: posters, thumbnails, rails, channel logos, rows and tiles.
set(zelvo_widgets_media_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_media_dir}/channel_list_model.cpp"
  "${zelvo_widgets_media_dir}/channel_list_model.h"
  "${zelvo_widgets_media_dir}/channel_logo.cpp"
  "${zelvo_widgets_media_dir}/channel_logo.h"
  "${zelvo_widgets_media_dir}/logo_background.cpp"
  "${zelvo_widgets_media_dir}/logo_background.h"
  "${zelvo_widgets_media_dir}/media_styles.cpp"
  "${zelvo_widgets_media_dir}/media_styles.h"
  "${zelvo_widgets_media_dir}/zv_channel_logos.cpp"
  "${zelvo_widgets_media_dir}/zv_channel_logos.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_media_dir}")

set(zelvo_widgets_media_qml
  "${zelvo_widgets_media_dir}/qml/ZvPoster.qml"
  "${zelvo_widgets_media_dir}/qml/ZvPosterLook.qml"
  "${zelvo_widgets_media_dir}/qml/ZvThumb.qml"
  "${zelvo_widgets_media_dir}/qml/ZvSectionHeader.qml"
  "${zelvo_widgets_media_dir}/qml/ZvRail.qml"
  "${zelvo_widgets_media_dir}/qml/ZvChannelLogo.qml"
  "${zelvo_widgets_media_dir}/qml/ZvChannelRow.qml"
  "${zelvo_widgets_media_dir}/qml/ZvChannelRowLook.qml"
  "${zelvo_widgets_media_dir}/qml/ZvChannelTile.qml"
  "${zelvo_widgets_media_dir}/qml/ZvChannelTileLook.qml"
  )
foreach(file IN LISTS zelvo_widgets_media_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_media_qml})
