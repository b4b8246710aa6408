# Test programs of src/features/search.
zelvo_add_gtest(features_search_tests
  features/search/search_hits_test.cpp
  features/search/search_view_model_test.cpp)
