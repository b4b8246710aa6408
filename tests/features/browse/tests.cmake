# Test programs of src/features/browse.
zelvo_add_gtest(features_browse_logic_tests features/browse/browse_logic_test.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
zelvo_add_gtest(features_browse_grid_model_tests features/browse/poster_grid_models_test.cpp)
target_link_libraries(features_browse_grid_model_tests PRIVATE Qt6::Test)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_browse_screen_tests features/browse/browse_screen_test.cpp)
  target_link_libraries(features_browse_screen_tests PRIVATE zelvo_test_http_server)
endif()
