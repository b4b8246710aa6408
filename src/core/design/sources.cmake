# Theme, design tokens, type sets, fonts, motion and window sizes.
set(zelvo_design_dir "${CMAKE_CURRENT_LIST_DIR}")
set(zelvo_design_generated "${CMAKE_CURRENT_BINARY_DIR}/generated/core/design")

# The design tokens are written once, in tokens.json; the C++ constants and the QML-facing token
# object are generated from it.
add_custom_command(
  OUTPUT "${zelvo_design_generated}/design_tokens.h" "${zelvo_design_generated}/zv_theme_tokens.h"
  COMMAND Python3::Interpreter "${zelvo_design_dir}/generate_tokens.py"
    "${zelvo_design_dir}/tokens.json"
    "${zelvo_design_generated}/design_tokens.h"
    "${zelvo_design_generated}/zv_theme_tokens.h"
  DEPENDS "${zelvo_design_dir}/generate_tokens.py" "${zelvo_design_dir}/tokens.json"
  COMMENT "Generating the design tokens"
  VERBATIM)
# The QML type registration includes the registered headers by their bare file names.
target_include_directories(zelvo_app PRIVATE "${zelvo_design_dir}" "${zelvo_design_generated}")

# The icon set is written once, in icons/icons.json; its constant table and the QML-facing icon
# values are generated from it, and the build stops when the count, order or a program is wrong.
set(zelvo_icons_dir "${zelvo_design_dir}/icons")
set(zelvo_icons_generated "${zelvo_design_generated}/icons")
add_custom_command(
  OUTPUT "${zelvo_icons_generated}/icon_table.h" "${zelvo_icons_generated}/zv_icon_values.h"
  COMMAND Python3::Interpreter "${zelvo_icons_dir}/generate_icons.py"
    "${zelvo_icons_dir}/icons.json"
    "${zelvo_icons_generated}/icon_table.h"
    "${zelvo_icons_generated}/zv_icon_values.h"
  DEPENDS "${zelvo_icons_dir}/generate_icons.py" "${zelvo_icons_dir}/icons.json"
  COMMENT "Generating the icon table"
  VERBATIM)
target_include_directories(zelvo_app PRIVATE "${zelvo_icons_dir}" "${zelvo_icons_generated}")

set(zelvo_design_sources
  "${zelvo_design_dir}/application_theme.cpp"
  "${zelvo_design_dir}/application_theme.h"
  "${zelvo_design_dir}/display_features.cpp"
  "${zelvo_design_dir}/display_features.h"
  "${zelvo_design_dir}/fonts.cpp"
  "${zelvo_design_dir}/fonts.h"
  "${zelvo_icons_dir}/icon_data.h"
  "${zelvo_icons_dir}/icon_image_provider.cpp"
  "${zelvo_icons_dir}/icon_image_provider.h"
  "${zelvo_icons_dir}/icon_painter.cpp"
  "${zelvo_icons_dir}/icon_painter.h"
  "${zelvo_icons_dir}/icon_path.cpp"
  "${zelvo_icons_dir}/icon_path.h"
  "${zelvo_icons_dir}/zv_icon_set.cpp"
  "${zelvo_icons_dir}/zv_icon_set.h"
  "${zelvo_design_dir}/reduce_motion.cpp"
  "${zelvo_design_dir}/reduce_motion.h"
  "${zelvo_design_dir}/picture_id_fields.cpp"
  "${zelvo_design_dir}/picture_id_fields.h"
  "${zelvo_design_dir}/text_style.cpp"
  "${zelvo_design_dir}/text_style.h"
  "${zelvo_design_dir}/typography.cpp"
  "${zelvo_design_dir}/typography.h"
  "${zelvo_design_dir}/window_size.cpp"
  "${zelvo_design_dir}/window_size.h"
  "${zelvo_design_dir}/zv_theme.cpp"
  "${zelvo_design_dir}/zv_theme.h")
target_sources(zelvo_app PRIVATE
  ${zelvo_design_sources}
  "${zelvo_design_generated}/design_tokens.h"
  "${zelvo_design_generated}/zv_theme_tokens.h"
  "${zelvo_icons_generated}/icon_table.h"
  "${zelvo_icons_generated}/zv_icon_values.h")

set(zelvo_design_qml
  "${zelvo_design_dir}/qml/ZvLabel.qml"
  "${zelvo_design_dir}/qml/ZvPageStack.qml")
foreach(file IN LISTS zelvo_design_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_design_qml})

# The bundled fonts (see assets/fonts/README.md), registered by registerZelvoFonts().
set(zelvo_fonts_dir "${PROJECT_SOURCE_DIR}/assets/fonts")
set(zelvo_font_files
  Manrope-Bold.ttf Manrope-ExtraBold.ttf Manrope-Medium.ttf Manrope-SemiBold.ttf
  ReadexPro-Bold.ttf ReadexPro-Medium.ttf ReadexPro-SemiBold.ttf
  Unbounded-Medium.ttf Unbounded-SemiBold.ttf UnboundedNumeric-Medium.ttf)
list(TRANSFORM zelvo_font_files PREPEND "${zelvo_fonts_dir}/")
qt_add_resources(zelvo_app zelvo_fonts
  PREFIX /zelvo/fonts
  BASE "${zelvo_fonts_dir}"
  FILES ${zelvo_font_files})
