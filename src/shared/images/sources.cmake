# The image cache: network pictures downloaded once, kept on disk in the cache folder and in
# memory decoded at the size they are shown, and ZvImage, which shows them.
set(zelvo_images_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_images_dir}/decoded_picture_cache.cpp"
  "${zelvo_images_dir}/decoded_picture_cache.h"
  "${zelvo_images_dir}/image_downloads.cpp"
  "${zelvo_images_dir}/image_downloads.h"
  "${zelvo_images_dir}/image_provider.cpp"
  "${zelvo_images_dir}/image_provider.h"
  "${zelvo_images_dir}/image_source.cpp"
  "${zelvo_images_dir}/image_source.h"
  "${zelvo_images_dir}/picture_decoder.cpp"
  "${zelvo_images_dir}/picture_decoder.h"
  "${zelvo_images_dir}/picture_effects.cpp"
  "${zelvo_images_dir}/picture_effects.h"
  "${zelvo_images_dir}/picture_request.cpp"
  "${zelvo_images_dir}/picture_request.h"
  "${zelvo_images_dir}/zv_image_cache.cpp"
  "${zelvo_images_dir}/zv_image_cache.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_images_dir}")

set(zelvo_images_qml
  "${zelvo_images_dir}/qml/ZvImage.qml"
  )
foreach(file IN LISTS zelvo_images_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_images_qml})
