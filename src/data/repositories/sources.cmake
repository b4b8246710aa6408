# The services over the database: accounts, favourites and progress, parental PIN and locks,
# storage and the image cache, and their providers.
target_sources(zelvo_app PRIVATE
  data/repositories/account_repository.cpp
  data/repositories/account_repository.h
  data/repositories/catalog_repository.cpp
  data/repositories/catalog_repository.h
  data/repositories/catalog_rows.cpp
  data/repositories/catalog_rows.h
  data/repositories/catalog_sync.cpp
  data/repositories/catalog_sync.h
  data/repositories/connection_tester.cpp
  data/repositories/connection_tester.h
  data/repositories/epg_repository.cpp
  data/repositories/epg_repository.h
  data/repositories/folder_size.cpp
  data/repositories/folder_size.h
  data/repositories/image_cache.cpp
  data/repositories/image_cache.h
  data/repositories/library_repository.cpp
  data/repositories/library_repository.h
  data/repositories/lock_repository.cpp
  data/repositories/lock_repository.h
  data/repositories/parental_service.cpp
  data/repositories/parental_service.h
  data/repositories/repository_providers.cpp
  data/repositories/repository_providers.h
  data/repositories/storage_repository.cpp
  data/repositories/storage_repository.h
  data/repositories/sync_controller.cpp
  data/repositories/sync_controller.h)
