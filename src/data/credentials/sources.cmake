# Account credentials and the secure storage that keeps them.
zelvo_add_sources(zelvo_data
  SOURCES
    account_credentials.cpp
    account_credentials.h
    credential_store.cpp
    credential_store.h
    memory_secret_store.h
    secret_store.h
    secure_secret_store.cpp
    secure_secret_store.h)
