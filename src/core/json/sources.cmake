# JSON values, their lenient readers and the writer.
zelvo_add_sources(zelvo_core
  SOURCES
    json_readers.cpp
    json_readers.h
    json_value.cpp
    json_value.h
    json_writer.cpp
    json_writer.h)
