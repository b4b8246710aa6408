# Shadows, glows, radial backdrops and the frosted glass panel.
set(zelvo_widgets_effects_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_widgets_effects_dir}/hollow_nine_patch.cpp"
  "${zelvo_widgets_effects_dir}/hollow_nine_patch.h"
  "${zelvo_widgets_effects_dir}/shadow_image_provider.cpp"
  "${zelvo_widgets_effects_dir}/shadow_image_provider.h"
  "${zelvo_widgets_effects_dir}/shadow_layout.cpp"
  "${zelvo_widgets_effects_dir}/shadow_layout.h"
  "${zelvo_widgets_effects_dir}/shadow_painter.cpp"
  "${zelvo_widgets_effects_dir}/shadow_painter.h"
  "${zelvo_widgets_effects_dir}/shadow_texture_cache.cpp"
  "${zelvo_widgets_effects_dir}/shadow_texture_cache.h"
  "${zelvo_widgets_effects_dir}/zv_effects.cpp"
  "${zelvo_widgets_effects_dir}/zv_effects.h"
  "${zelvo_widgets_effects_dir}/zv_hollow_shadow.cpp"
  "${zelvo_widgets_effects_dir}/zv_hollow_shadow.h"
  "${zelvo_widgets_effects_dir}/zv_radial_backdrop.cpp"
  "${zelvo_widgets_effects_dir}/zv_radial_backdrop.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_widgets_effects_dir}")

set(zelvo_widgets_effects_qml
  "${zelvo_widgets_effects_dir}/qml/ZvShadow.qml"
  "${zelvo_widgets_effects_dir}/qml/ZvGlass.qml"
  "${zelvo_widgets_effects_dir}/qml/ZvAmbient.qml"
  )
foreach(file IN LISTS zelvo_widgets_effects_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_widgets_effects_qml})

# The frosted glass's blur, compiled for every graphics API Qt Quick may use; read from
# qrc:/qt/qml/Zelvo/shaders/.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(zelvo_app "zelvo_effects_shaders"
  PREFIX "/qt/qml/Zelvo"
  BASE "${zelvo_widgets_effects_dir}"
  FILES "${zelvo_widgets_effects_dir}/shaders/glass_blur.frag")
