# The tests of src/features/live.
zelvo_add_gtest(features_tests
  features/live/live_screen_view_model_test.cpp
  features/live/schedule_provider_test.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(features_tests PRIVATE Qt6::Test)
if(ZELVO_GUI)
  # The live TV screen on its own and in the whole program, over fake engines.
  zelvo_add_screen_test(features_screen_tests
    features/live/live_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_player_fakes)

  zelvo_add_screen_test(features_screen_tests
    features/live/live_preview_card_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_fake_player_engine)

  # The preview over real libmpv on a generated clip from the loopback server, on the software
  # scene graph.
  add_executable(features_live_preview_corners_tests
    features/live/live_preview_corners_screen_test.cpp)
  target_link_libraries(features_live_preview_corners_tests PRIVATE
    zelvo_screen_test zelvo_test_media zelvo_test_fake_player_engine)
  zelvo_test_program(features_live_preview_corners_tests zelvo_app)
  zelvo_strict_warnings(features_live_preview_corners_tests)
  zelvo_discover_tests(features_live_preview_corners_tests
    PROPERTIES FIXTURES_REQUIRED player_media)

  # The same on the OpenGL scene graph, as the program draws.
  zelvo_add_opengl_lane(features_live_preview_corners_opengl_tests
    features_live_preview_corners_tests)
  set_tests_properties(features_live_preview_corners_opengl_tests PROPERTIES
    FIXTURES_REQUIRED player_media)
endif()
