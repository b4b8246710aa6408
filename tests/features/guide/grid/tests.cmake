# The tests of src/features/guide/grid.
zelvo_add_gtest(features_guide_tests
  features/guide/grid/guide_grid_model_test.cpp
  features/guide/grid/guide_layout_test.cpp
  features/guide/grid/guide_providers_test.cpp)
target_link_libraries(features_guide_tests PRIVATE Qt6::Test)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_guide_screen_tests
    features/guide/grid/guide_grid_screen_test.cpp)
endif()
