# The tests of src/shared/design.
zelvo_add_gtest(shared_tests
  shared/design/rounded_box_mesh_test.cpp
  shared/design/typography_test.cpp
  shared/design/window_size_test.cpp)

# The icon-table generator builds the icon set and refuses faulty sets with a clear reason.
add_test(NAME icon_generator_tests
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/shared/design/icon_generator_test.py"
    "${PROJECT_SOURCE_DIR}/src/shared/design/icons/generate_icons.py"
    "${PROJECT_SOURCE_DIR}/src/shared/design/icons/icons.json")

# The design-token generator turns tables into constexpr rows and refuses faulty ones.
add_test(NAME token_generator_tests
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/shared/design/token_generator_test.py"
    "${PROJECT_SOURCE_DIR}/src/shared/design/generate_tokens.py"
    "${PROJECT_SOURCE_DIR}/src/shared/design/tokens.json")

# Colours come from the design tokens: no hex, named or Qt.rgba colour in QML, and no hex colour in
# C++ outside src/shared/design.
add_test(NAME shared_design_colours
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/shared/design/colours_test.py"
    "${PROJECT_SOURCE_DIR}/src")

# QML takes every radius, spacing, margin, padding and animation time from ZvTheme.
add_test(NAME shared_design_qml_scales
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/shared/design/qml_scales_test.py"
    "${PROJECT_SOURCE_DIR}/src")

if(ZELVO_GUI)
  # Fonts and the QML side need a GUI application with the bundled fonts, as screen tests have.
  zelvo_add_screen_test(shared_screen_tests
    shared/design/application_theme_test.cpp
    shared/design/fonts_test.cpp
    shared/design/icons_test.cpp
    shared/design/label_test.cpp
    shared/design/line_box_test.cpp
    shared/design/rounded_box_picture_test.cpp
    shared/design/theme_qml_test.cpp)

  # Rounded boxes are triangles on graphics APIs: their pictures are checked again on the OpenGL
  # scene graph.
  zelvo_add_opengl_lane(shared_design_opengl_tests shared_screen_tests
    CASES "RoundedBoxPictureTest.*")
endif()
