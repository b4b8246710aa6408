# The Xtream Codes client and the readers of its answers.
zelvo_add_sources(zelvo_data
  SOURCES
    xtream_account_info.h
    xtream_client.cpp
    xtream_client.h
    xtream_encoding.cpp
    xtream_encoding.h
    xtream_json.cpp
    xtream_json.h
    xtream_parsers.cpp
    xtream_parsers.h)
