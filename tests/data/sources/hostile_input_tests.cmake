# Hostile-input tables of the catalogue readers: malformed, oversized and adversarial playlists,
# guides and server answers, each read to its specified result or a clear failure.
zelvo_add_gtest(data_tests LAYER zelvo_data
  data/sources/hostile_input_bytes.h
  data/sources/hostile_input_guide_test.cpp
  data/sources/hostile_input_playlist_test.cpp
  data/sources/hostile_input_xtream_test.cpp
  data/sources/hostile_names_test.cpp)
