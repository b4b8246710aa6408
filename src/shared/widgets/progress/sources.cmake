# Progress bars, loaders and skeletons, with the shimmer clock that the skeletons share.
set(zelvo_widgets_progress_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_progress_dir}/progress_math.cpp"
  "${zelvo_widgets_progress_dir}/progress_math.h"
  "${zelvo_widgets_progress_dir}/shimmer_clock.cpp"
  "${zelvo_widgets_progress_dir}/shimmer_clock.h"
  "${zelvo_widgets_progress_dir}/shimmer_scope.cpp"
  "${zelvo_widgets_progress_dir}/shimmer_scope.h"
  "${zelvo_widgets_progress_dir}/zv_progress_math.cpp"
  "${zelvo_widgets_progress_dir}/zv_progress_math.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_progress_dir}")

set(zelvo_widgets_progress_qml
  "${zelvo_widgets_progress_dir}/qml/ZvEqualizer.qml"
  "${zelvo_widgets_progress_dir}/qml/ZvLiveDot.qml"
  "${zelvo_widgets_progress_dir}/qml/ZvLoaderLoop.qml"
  "${zelvo_widgets_progress_dir}/qml/ZvOrbitLoader.qml"
  "${zelvo_widgets_progress_dir}/qml/ZvProgressBar.qml"
  "${zelvo_widgets_progress_dir}/qml/ZvShimmerBand.qml"
  "${zelvo_widgets_progress_dir}/qml/ZvSkeleton.qml"
  "${zelvo_widgets_progress_dir}/qml/ZvSpinner.qml"
  )
foreach(file IN LISTS zelvo_widgets_progress_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_progress_qml})
