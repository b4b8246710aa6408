# Test programs of src/core/design.
zelvo_add_gtest(core_design_tests
  core/design/typography_test.cpp
  core/design/window_size_test.cpp)

if(ZELVO_GUI)
  # Fonts and the QML side need a GUI application, so this program brings its own main.
  add_executable(core_design_gui_tests
    core/design/gui_test_main.cpp
    core/design/fonts_test.cpp
    core/design/theme_qml_test.cpp)
  target_link_libraries(core_design_gui_tests PRIVATE zelvo_app GTest::gtest)
  target_include_directories(core_design_gui_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  zelvo_strict_warnings(core_design_gui_tests)
  gtest_discover_tests(core_design_gui_tests DISCOVERY_MODE PRE_TEST)
endif()
