# The cases of src/data/repositories, in the data layer's program.
zelvo_add_gtest(data_tests LAYER zelvo_data
  data/repositories/account_repository_test.cpp
  data/repositories/repository_providers_test.cpp
  data/repositories/storage_repository_test.cpp
  data/repositories/library_repository_test.cpp
  data/repositories/lock_repository_test.cpp
  data/repositories/parental_service_test.cpp
  data/repositories/catalog_repository_test.cpp
  data/repositories/catalog_sync_test.cpp
  data/repositories/epg_repository_test.cpp
  data/repositories/connection_tester_test.cpp
  data/repositories/sync_controller_test.cpp)
