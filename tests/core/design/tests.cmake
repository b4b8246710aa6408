# Test programs of src/core/design.
zelvo_add_gtest(core_design_tests
  core/design/typography_test.cpp
  core/design/window_size_test.cpp)

if(ZELVO_GUI)
  # Fonts and the QML side need a GUI application with the bundled fonts, as screen tests have.
  zelvo_add_screen_test(core_design_gui_tests
    core/design/fonts_test.cpp
    core/design/theme_qml_test.cpp)
endif()
