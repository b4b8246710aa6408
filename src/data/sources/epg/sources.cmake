# The XMLTV guide reader.
zelvo_add_sources(zelvo_data
  SOURCES
    guide_file_stream.cpp
    guide_file_stream.h
    guide_parse_job.cpp
    guide_parse_job.h
    utf8_chunk_decoder.cpp
    utf8_chunk_decoder.h
    xml_event_reader.cpp
    xml_event_reader.h
    xmltv_builder.cpp
    xmltv_builder.h
    xmltv_parser.cpp
    xmltv_parser.h
    xmltv_records.h)
