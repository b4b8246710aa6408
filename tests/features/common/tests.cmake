# The tests of src/features/common.
zelvo_add_gtest(features_tests
  features/common/details/movie_facts_test.cpp
  features/common/feature_providers_test.cpp
  features/common/live_now_test.cpp
  features/common/movie_details_source_test.cpp
  features/common/parental/lock_decision_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_test_http_server)

# The kits' own test programs.
foreach(kit IN ITEMS browse live preview video)
  include("${CMAKE_CURRENT_LIST_DIR}/${kit}/tests.cmake")
endforeach()
