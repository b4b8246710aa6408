# The tests of the player's engine that need no player: its state and texts.
zelvo_add_gtest(features_player_tests LAYER zelvo_player_engine
  features/player/engine/engine_state_test.cpp
  features/player/engine/playback_text_test.cpp)
