# Test programs of src/features/common.
zelvo_add_gtest(features_common_tests
  features/common/feature_providers_test.cpp
  features/common/live_now_test.cpp
  features/common/movie_details_source_test.cpp)
target_link_libraries(features_common_tests PRIVATE zelvo_test_http_server)
