# The tests of src/features/splash.
zelvo_add_gtest(features_tests features/splash/splash_view_model_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_test_http_server)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/splash/splash_screen_test.cpp)
endif()
