# The tests of the image cache and ZvImage.
zelvo_add_gtest(shared_tests
  shared/images/picture_decoder_test.cpp
  shared/images/picture_request_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests shared/images/zv_image_test.cpp)
  target_link_libraries(shared_screen_tests PRIVATE zelvo_test_http_server)
  # One of the program's own pictures, where "assets/test/probe.png" is looked for.
  qt_add_resources(shared_screen_tests image_test_assets
    PREFIX "/zelvo/assets/test"
    BASE "${CMAKE_CURRENT_LIST_DIR}"
    FILES "${CMAKE_CURRENT_LIST_DIR}/probe.png")
endif()
