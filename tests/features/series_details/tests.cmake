# Test programs of src/features/series_details.
zelvo_add_gtest(features_series_details_tests
  features/series_details/series_position_test.cpp)
