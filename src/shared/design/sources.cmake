# Theme, design tokens, type sets, fonts, motion and window sizes.
set(zelvo_design_dir "${CMAKE_CURRENT_LIST_DIR}")
set(zelvo_design_generated "${CMAKE_CURRENT_BINARY_DIR}/generated/shared/design")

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
zelvo_registration_includes(zelvo_app "${zelvo_design_generated}")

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
zelvo_registration_includes(zelvo_app "${zelvo_icons_dir}" "${zelvo_icons_generated}")

zelvo_add_sources(zelvo_app
  SOURCES
    application_theme.cpp
    application_theme.h
    coloured_mesh_item.cpp
    coloured_mesh_item.h
    display_features.cpp
    display_features.h
    easing_curve.h
    fonts.cpp
    fonts.h
    icons/icon_data.h
    icons/icon_image_provider.cpp
    icons/icon_image_provider.h
    icons/icon_painter.cpp
    icons/icon_painter.h
    icons/icon_path.cpp
    icons/icon_path.h
    icons/zv_icon_set.cpp
    icons/zv_icon_set.h
    reduce_motion.cpp
    reduce_motion.h
    rounded_box.cpp
    rounded_box.h
    rounded_box_mesh.cpp
    rounded_box_mesh.h
    picture_id_fields.cpp
    picture_id_fields.h
    text_style.cpp
    text_style.h
    typography.cpp
    typography.h
    window_size.cpp
    window_size.h
    zv_theme.cpp
    zv_theme.h
    ${zelvo_design_generated}/design_tokens.h
    ${zelvo_design_generated}/zv_theme_tokens.h
    ${zelvo_icons_generated}/icon_table.h
    ${zelvo_icons_generated}/zv_icon_values.h
  QML
    qml/ZvLabel.qml
    qml/ZvPageStack.qml)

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
