# The tests of the player's controller part.

# Engines for every test of what is built over the engine: a PlayerEngine that records calls and
# plays the state the test gives it, and real libmpv engines that play silently.
add_library(zelvo_test_fake_player_engine STATIC
  "${ZELVO_TESTS_DIR}/features/player/fake_player_engine.cpp"
  "${ZELVO_TESTS_DIR}/features/player/fake_player_engine.h"
  "${ZELVO_TESTS_DIR}/features/player/silent_mpv_engines.cpp"
  "${ZELVO_TESTS_DIR}/features/player/silent_mpv_engines.h")
target_link_libraries(zelvo_test_fake_player_engine PUBLIC zelvo_app)
target_include_directories(zelvo_test_fake_player_engine PUBLIC "${ZELVO_TESTS_DIR}")
zelvo_strict_warnings(zelvo_test_fake_player_engine)

# A player on fake engines for the tests over the player's screen: the fake engines with a
# catalogue to play and the runner's end of the window channel.
add_library(zelvo_test_player_fakes STATIC
  "${ZELVO_TESTS_DIR}/support/container_data.h"
  "${ZELVO_TESTS_DIR}/support/player_fakes.cpp"
  "${ZELVO_TESTS_DIR}/support/player_fakes.h")
target_link_libraries(zelvo_test_player_fakes PUBLIC zelvo_test_fake_player_engine zelvo_engine)
zelvo_strict_warnings(zelvo_test_player_fakes)

# The controller over a fake engine, a temporary database, a loopback server and manual time.
zelvo_add_gtest(features_tests
  features/player/controller/playback_controller_test.cpp
  features/player/controller/track_choice_test.cpp)
target_link_libraries(features_tests PRIVATE
  zelvo_test_fake_player_engine zelvo_test_http_server)

# The controller over real libmpv on the generated clips.
add_executable(features_player_controller_mpv_tests
  "${ZELVO_TESTS_DIR}/features/player/controller/playback_controller_mpv_test.cpp")
target_link_libraries(features_player_controller_mpv_tests PRIVATE
  zelvo_app zelvo_test_main zelvo_test_media zelvo_test_fake_player_engine)
target_include_directories(features_player_controller_mpv_tests PRIVATE "${ZELVO_TESTS_DIR}")
zelvo_strict_warnings(features_player_controller_mpv_tests)
zelvo_discover_tests(features_player_controller_mpv_tests
  PROPERTIES FIXTURES_REQUIRED player_media)
