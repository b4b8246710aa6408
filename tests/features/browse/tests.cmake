# Test programs of src/features/browse.
zelvo_add_gtest(features_browse_logic_tests features/browse/browse_logic_test.cpp)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_browse_screen_tests features/browse/browse_screen_test.cpp)
endif()
