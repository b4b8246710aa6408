# Shadows, glows, radial backdrops, the frosted glass panel and rounded clips.
set(zelvo_widgets_effects_dir "${CMAKE_CURRENT_LIST_DIR}")
zelvo_add_sources(zelvo_app
  SOURCES
    hollow_nine_patch.cpp
    hollow_nine_patch.h
    hollow_shadow_node.cpp
    hollow_shadow_node.h
    shadow_image_provider.cpp
    shadow_image_provider.h
    shadow_layout.cpp
    shadow_layout.h
    shadow_painter.cpp
    shadow_painter.h
    shadow_texture_cache.cpp
    shadow_texture_cache.h
    zv_effects.cpp
    zv_effects.h
    zv_hollow_shadow.cpp
    zv_hollow_shadow.h
    zv_radial_backdrop.cpp
    zv_radial_backdrop.h
    zv_shadow_batch.cpp
    zv_shadow_batch.h
  QML
    qml/ZvShadow.qml
    qml/ZvGlass.qml
    qml/ZvCanvasBlurPass.qml
    qml/ZvAmbient.qml
    qml/ZvRoundedClip.qml)

# The frosted glass's blur and the rounded clip, compiled for every graphics API Qt Quick may use;
# read from qrc:/qt/qml/Zelvo/shaders/.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(zelvo_app "zelvo_effects_shaders"
  PREFIX "/qt/qml/Zelvo"
  BASE "${zelvo_widgets_effects_dir}"
  FILES "${zelvo_widgets_effects_dir}/shaders/glass_blur.frag"
        "${zelvo_widgets_effects_dir}/shaders/rounded_clip.frag")
