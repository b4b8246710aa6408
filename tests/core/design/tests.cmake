# Test programs of src/core/design.
zelvo_add_gtest(core_design_tests
  core/design/typography_test.cpp
  core/design/window_size_test.cpp)

# The icon-table generator builds the icon set and refuses faulty sets with a clear reason.
add_test(NAME icon_generator_tests
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/core/design/icon_generator_test.py"
    "${PROJECT_SOURCE_DIR}/src/core/design/icons/generate_icons.py"
    "${PROJECT_SOURCE_DIR}/src/core/design/icons/icons.json")

# The design-token generator turns tables into constexpr rows and refuses faulty ones.
add_test(NAME token_generator_tests
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/core/design/token_generator_test.py"
    "${PROJECT_SOURCE_DIR}/src/core/design/generate_tokens.py"
    "${PROJECT_SOURCE_DIR}/src/core/design/tokens.json")

if(ZELVO_GUI)
  # Fonts and the QML side need a GUI application with the bundled fonts, as screen tests have.
  zelvo_add_screen_test(core_design_gui_tests
    core/design/application_theme_test.cpp
    core/design/fonts_test.cpp
    core/design/icons_test.cpp
    core/design/label_test.cpp
    core/design/line_box_test.cpp
    core/design/theme_qml_test.cpp)
endif()
