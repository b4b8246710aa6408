# Test programs of the effects controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_widgets_effects_tests
    shared/widgets/effects/hollow_nine_patch_test.cpp
    shared/widgets/effects/radial_backdrop_test.cpp
    shared/widgets/effects/rounded_clip_picture_test.cpp
    shared/widgets/effects/shadow_painter_test.cpp
    shared/widgets/effects/effects_screen_test.cpp)

  # Hollow shadows, rounded clips and blurs are drawn by graphics APIs only: their pictures are
  # checked on the OpenGL scene graph under Xvfb (skipped where no display can be made).
  add_executable(shared_widgets_effects_opengl_tests
    "${ZELVO_TESTS_DIR}/shared/widgets/effects/hollow_shadow_picture_test.cpp"
    "${ZELVO_TESTS_DIR}/shared/widgets/effects/rounded_clip_picture_test.cpp"
    "${ZELVO_TESTS_DIR}/shared/widgets/effects/canvas_blur_picture_test.cpp"
    "${ZELVO_TESTS_DIR}/support/screen_test_main.cpp")
  target_compile_definitions(shared_widgets_effects_opengl_tests PRIVATE ZELVO_SCREEN_TESTS_OPENGL)
  target_link_libraries(shared_widgets_effects_opengl_tests PRIVATE zelvo_screen_stage GTest::gtest)
  target_include_directories(shared_widgets_effects_opengl_tests PRIVATE "${ZELVO_TESTS_DIR}")
  zelvo_strict_warnings(shared_widgets_effects_opengl_tests)
  add_test(NAME shared_widgets_effects_opengl_tests
    COMMAND bash "${ZELVO_TESTS_DIR}/support/under_xvfb.sh"
            $<TARGET_FILE:shared_widgets_effects_opengl_tests>)
  set_tests_properties(shared_widgets_effects_opengl_tests PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
