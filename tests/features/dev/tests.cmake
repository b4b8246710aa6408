# The tests of src/features/dev.
zelvo_add_gtest(features_tests features/dev/foundations_text_test.cpp)

if(ZELVO_GUI)
  # The developer pages in the root view, from their locations.
  zelvo_add_screen_test(features_screen_tests
    features/dev/dev_pages_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()
