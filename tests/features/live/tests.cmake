# Test programs of src/features/live.
zelvo_add_gtest(features_live_tests
  features/live/channel_locks_test.cpp
  features/live/live_category_test.cpp
  features/live/live_providers_test.cpp)
