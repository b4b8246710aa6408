# The M3U playlist reader.
zelvo_add_sources(zelvo_data
  SOURCES
    ascii_text.h
    m3u_catalog.cpp
    m3u_catalog.h
    m3u_entry_fields.cpp
    m3u_entry_fields.h
    m3u_entry_patterns.cpp
    m3u_entry_patterns.h
    m3u_line_fields.cpp
    m3u_line_fields.h
    m3u_parser.cpp
    m3u_parser.h
    m3u_scanner.cpp
    m3u_scanner.h
    text_interner.cpp
    text_interner.h)
