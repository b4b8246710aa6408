# Test programs of src/data/repositories.
zelvo_add_gtest(data_repositories_tests LAYER zelvo_data
  data/repositories/account_repository_test.cpp
  data/repositories/repository_providers_test.cpp
  data/repositories/storage_repository_test.cpp)

zelvo_add_gtest(data_library_tests LAYER zelvo_data
  data/repositories/library_repository_test.cpp)

zelvo_add_gtest(data_parental_tests LAYER zelvo_data
  data/repositories/lock_repository_test.cpp
  data/repositories/parental_service_test.cpp)

zelvo_add_gtest(data_catalog_tests LAYER zelvo_data
  data/repositories/catalog_repository_test.cpp)
target_link_libraries(data_catalog_tests PRIVATE zelvo_test_http_server)

zelvo_add_gtest(data_catalog_sync_tests LAYER zelvo_data
  data/repositories/catalog_sync_test.cpp)
target_link_libraries(data_catalog_sync_tests PRIVATE zelvo_test_http_server)

zelvo_add_gtest(data_guide_tests LAYER zelvo_data
  data/repositories/epg_repository_test.cpp)
target_link_libraries(data_guide_tests PRIVATE zelvo_test_http_server zelvo_test_gzip)

zelvo_add_gtest(data_connection_tests LAYER zelvo_data
  data/repositories/connection_tester_test.cpp)
target_link_libraries(data_connection_tests PRIVATE zelvo_test_http_server zelvo_test_gzip)

zelvo_add_gtest(data_sync_controller_tests LAYER zelvo_data
  data/repositories/sync_controller_test.cpp)
target_link_libraries(data_sync_controller_tests PRIVATE zelvo_test_http_server zelvo_test_gzip)
