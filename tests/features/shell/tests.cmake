# The tests of src/features/shell.
zelvo_add_gtest(features_tests features/shell/shell_navigation_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/shell/shell_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()
