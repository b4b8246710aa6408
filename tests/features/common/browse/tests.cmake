# The tests of src/features/common/browse.
zelvo_add_gtest(features_tests features/common/browse/browse_logic_test.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
zelvo_add_gtest(features_tests features/common/browse/poster_grid_models_test.cpp)
target_link_libraries(features_tests PRIVATE Qt6::Test)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests features/common/browse/browse_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()
