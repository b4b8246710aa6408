# Test programs of src/features/parental.
zelvo_add_gtest(features_parental_tests
  features/parental/parental_lists_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_parental_screen_tests
    features/parental/category_group_slice_picture_test.cpp
    features/parental/damaged_secrets_file_screen_test.cpp
    features/parental/parental_screen_test.cpp
    features/parental/pin_entry_screen_test.cpp
    features/parental/pin_gate_screen_test.cpp)
  target_link_libraries(features_parental_screen_tests PRIVATE zelvo_test_player_fakes)

  # The category rows' group is triangles on graphics APIs: its picture is checked again on the
  # OpenGL scene graph under Xvfb (skipped where no display can be made).
  add_executable(features_parental_opengl_tests
    "${ZELVO_TESTS_DIR}/features/parental/category_group_slice_picture_test.cpp"
    "${ZELVO_TESTS_DIR}/support/screen_test_main.cpp")
  target_compile_definitions(features_parental_opengl_tests PRIVATE ZELVO_SCREEN_TESTS_OPENGL)
  target_link_libraries(features_parental_opengl_tests PRIVATE zelvo_screen_stage GTest::gtest)
  target_include_directories(features_parental_opengl_tests PRIVATE "${ZELVO_TESTS_DIR}")
  zelvo_strict_warnings(features_parental_opengl_tests)
  add_test(NAME features_parental_opengl_tests
    COMMAND bash "${ZELVO_TESTS_DIR}/support/under_xvfb.sh"
            $<TARGET_FILE:features_parental_opengl_tests>)
  set_tests_properties(features_parental_opengl_tests PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
