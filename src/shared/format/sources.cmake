# Display and failure formatters, and the QML singleton Fmt over them.
zelvo_add_sources(zelvo_app
  SOURCES
    date_pattern.cpp
    date_pattern.h
    failure_text.cpp
    failure_text.h
    fmt.cpp
    fmt.h
    fmt_qml.cpp
    fmt_qml.h)
