# Display and failure formatters, and the QML singleton Fmt over them.
set(zelvo_format_sources
  shared/format/date_pattern.cpp
  shared/format/date_pattern.h
  shared/format/failure_text.cpp
  shared/format/failure_text.h
  shared/format/fmt.cpp
  shared/format/fmt.h
  shared/format/fmt_qml.cpp
  shared/format/fmt_qml.h)
target_sources(zelvo_app PRIVATE ${zelvo_format_sources})
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${CMAKE_CURRENT_LIST_DIR}")
