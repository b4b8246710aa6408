# The tests of src/features/common/preview.

# The preview's model over fake engines, a temporary database and manual time.
zelvo_add_gtest(features_tests features/common/preview/live_preview_model_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_test_fake_player_engine)

# The preview over real libmpv on a generated clip from the loopback server.
add_executable(features_common_preview_mpv_tests
  "${ZELVO_TESTS_DIR}/features/common/preview/live_preview_mpv_test.cpp")
target_link_libraries(features_common_preview_mpv_tests PRIVATE
  zelvo_app zelvo_test_main zelvo_test_media zelvo_test_fake_player_engine)
target_include_directories(features_common_preview_mpv_tests PRIVATE "${ZELVO_TESTS_DIR}")
zelvo_strict_warnings(features_common_preview_mpv_tests)
zelvo_discover_tests(features_common_preview_mpv_tests
  PROPERTIES FIXTURES_REQUIRED player_media)
