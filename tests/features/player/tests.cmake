# The tests of src/features/player.
# The media clips, made with FFmpeg into the build tree once, before the first test that plays.
set(zelvo_media_clips_dir "${CMAKE_BINARY_DIR}/media_clips")
add_test(NAME player_media_clips
  COMMAND bash "${ZELVO_TESTS_DIR}/support/media/make_clips.sh" "${zelvo_media_clips_dir}")
set_tests_properties(player_media_clips PROPERTIES FIXTURES_SETUP player_media)

add_library(zelvo_test_media STATIC
  "${ZELVO_TESTS_DIR}/support/media/media_clips.cpp"
  "${ZELVO_TESTS_DIR}/support/media/media_clips.h")
target_link_libraries(zelvo_test_media PUBLIC zelvo_test_http_server)
target_compile_definitions(zelvo_test_media PRIVATE
  ZELVO_MEDIA_CLIPS_DIR="${zelvo_media_clips_dir}")
zelvo_strict_warnings(zelvo_test_media)

find_package(Qt6 REQUIRED COMPONENTS Test)
# The engine over real libmpv, against the loopback server; it also reads the application
# library's dynamic section.
add_executable(features_player_engine_tests
  "${ZELVO_TESTS_DIR}/features/player/engine/mpv_engine_test.cpp"
  "${ZELVO_TESTS_DIR}/features/player/engine/mpv_library_test.cpp")
target_link_libraries(features_player_engine_tests PRIVATE
  zelvo_app zelvo_test_main zelvo_test_media zelvo_test_time Qt6::Test)
target_include_directories(features_player_engine_tests PRIVATE "${ZELVO_TESTS_DIR}")
target_compile_definitions(features_player_engine_tests PRIVATE
  ZELVO_APP_LIBRARY="$<TARGET_FILE:zelvo_app_product>")
add_dependencies(features_player_engine_tests zelvo_app_product)
zelvo_strict_warnings(features_player_engine_tests)
zelvo_discover_tests(features_player_engine_tests
  PROPERTIES FIXTURES_REQUIRED player_media)

# The tests of the parts built over the engine.
foreach(player_part IN ITEMS controller window screen layers settings chrome channels)
  include("${CMAKE_CURRENT_LIST_DIR}/${player_part}/tests.cmake")
endforeach()
