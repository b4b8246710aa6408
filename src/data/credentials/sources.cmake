# Account credentials and the secure storage, or the file, that keeps them.
zelvo_add_sources(zelvo_data
  SOURCES
    account_credentials.cpp
    account_credentials.h
    credential_store.cpp
    credential_store.h
    fallback_secret_store.cpp
    fallback_secret_store.h
    file_secret_store.cpp
    file_secret_store.h
    memory_secret_store.h
    secret_place.h
    secret_store.h
    secure_secret_store.cpp
    secure_secret_store.h)
