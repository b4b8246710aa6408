# The tests of the media controls.
zelvo_add_gtest(shared_tests
  shared/widgets/media/channel_logo_test.cpp
  shared/widgets/media/media_styles_test.cpp)

if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/media/media_screen_test.cpp)
  target_link_libraries(shared_screen_tests PRIVATE zelvo_test_http_server)
endif()
