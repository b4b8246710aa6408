# The tests of src/features/add_account.
# The add and edit account form: its rules, its view-model over real services, and its view.
zelvo_add_gtest(features_tests
  features/add_account/account_form_test.cpp
  features/add_account/add_account_view_model_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_test_http_server)

# Adding an account on a desktop without a keyring: on a private session bus without a Secret
# Service.
zelvo_add_gtest_cases(features_add_account_without_secure_storage_cases
  features/add_account/add_account_without_secure_storage_test.cpp)
target_link_libraries(features_add_account_without_secure_storage_cases
  PRIVATE zelvo_test_http_server)
zelvo_add_gtest(features_add_account_without_secure_storage_tests
  LAUNCHER data/credentials/without_secret_service.sh
  CASES features_add_account_without_secure_storage_cases)
target_link_libraries(features_add_account_without_secure_storage_tests
  PRIVATE zelvo_test_http_server)
# And on one whose Secret Service answers but refuses to keep anything: it has no keyring and can
# make none.
zelvo_add_gtest(features_add_account_refusing_secure_storage_tests
  LAUNCHER data/credentials/with_secret_service.sh LAUNCHER_OPTION --without-collection
  CASES features_add_account_without_secure_storage_cases)
target_link_libraries(features_add_account_refusing_secure_storage_tests
  PRIVATE zelvo_test_http_server)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/add_account/add_account_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()

# The connection-test panel: its texts and figures, its model over real tests, and its view.
zelvo_add_gtest(features_tests
  features/add_account/connection_test_panel_content_test.cpp
  features/add_account/connection_test_panel_model_test.cpp)
target_link_libraries(features_tests PRIVATE zelvo_test_http_server)
if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/add_account/connection_test_panel_view_test.cpp)
endif()
