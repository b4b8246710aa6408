# The tests of src/features/common/video.
zelvo_add_gtest(features_tests features/common/video/video_fit_test.cpp)

# The video view over real libmpv and the loopback server: offscreen on the software scene graph
# (every case its own test), and the same cases on the OpenGL scene graph under Xvfb (one test,
# skipped where no display can be made), once with a render thread and once with the scene graph
# drawing on the items' thread (the basic render loop), where the view draws new frames itself.
if(ZELVO_GUI)
  add_executable(features_common_video_tests
    "${ZELVO_TESTS_DIR}/features/common/video/video_view_test.cpp"
    "${ZELVO_TESTS_DIR}/features/common/video/video_view_test_main.cpp")
  target_link_libraries(features_common_video_tests PRIVATE
    zelvo_app zelvo_test_media GTest::gtest Qt6::Quick Qt6::Test)
  target_include_directories(features_common_video_tests PRIVATE "${ZELVO_TESTS_DIR}")
  zelvo_test_program(features_common_video_tests zelvo_app)
  zelvo_strict_warnings(features_common_video_tests)
  zelvo_discover_tests(features_common_video_tests
    PROPERTIES FIXTURES_REQUIRED player_media)
  zelvo_add_opengl_lane(features_common_video_opengl_tests features_common_video_tests)
  zelvo_add_opengl_lane(features_common_video_opengl_basic_loop_tests features_common_video_tests)
  set_tests_properties(
    features_common_video_opengl_tests features_common_video_opengl_basic_loop_tests
    PROPERTIES FIXTURES_REQUIRED player_media SKIP_RETURN_CODE 77 TIMEOUT 300)
  set_tests_properties(features_common_video_opengl_basic_loop_tests PROPERTIES
    ENVIRONMENT QSG_RENDER_LOOP=basic)
endif()
