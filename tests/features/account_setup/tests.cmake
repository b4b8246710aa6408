# The tests of src/features/account_setup.
zelvo_add_gtest(features_tests
  features/account_setup/account_setup_content_test.cpp
  features/account_setup/account_setup_view_model_test.cpp
  features/account_setup/setup_server.h)
target_link_libraries(features_tests PRIVATE zelvo_test_http_server)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/account_setup/account_setup_screen_test.cpp
    features/account_setup/setup_server.h)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()
