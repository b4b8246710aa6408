# Test programs of src/features/favorites.
zelvo_add_gtest(features_favorites_tests
  features/favorites/favorites_view_model_test.cpp)
