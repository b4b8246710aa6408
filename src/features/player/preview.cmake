# Playback: the preview part, one live channel playing inside another screen.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/live_preview_model.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/live_preview_model.h")

set(zelvo_player_preview_qml
  "${CMAKE_CURRENT_LIST_DIR}/qml/LivePreviewVideo.qml")
foreach(file IN LISTS zelvo_player_preview_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_player_preview_qml})
