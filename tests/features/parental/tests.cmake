# The tests of src/features/parental.
zelvo_add_gtest(features_tests
  features/parental/parental_lists_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/parental/category_group_slice_picture_test.cpp
    features/parental/damaged_secrets_file_screen_test.cpp
    features/parental/parental_screen_test.cpp
    features/parental/pin_entry_screen_test.cpp
    features/parental/pin_gate_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_player_fakes)

  # The category rows' group is triangles on graphics APIs: its picture is checked again on the
  # OpenGL scene graph.
  zelvo_add_opengl_lane(features_parental_opengl_tests features_screen_tests
    CASES "CategoryGroupSlicePictureTest.*")
endif()
