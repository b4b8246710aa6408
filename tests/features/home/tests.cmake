# The tests of src/features/home.
zelvo_add_gtest(features_tests
  features/home/home_test.cpp)

if(ZELVO_GUI)
  # The home screen over its catalogue, on fake engines.
  zelvo_add_screen_test(features_screen_tests
    features/home/home_screen_test.cpp
    features/account_setup/setup_server.h)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_player_fakes
                                                          zelvo_test_http_server)
endif()
