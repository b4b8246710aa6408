# The tests of the player's chrome part.
zelvo_add_gtest(features_tests
  features/player/chrome/scrub_bar_model_test.cpp
  features/player/chrome/subtitle_lines_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/player/chrome/player_controls_screen_test.cpp)
endif()
