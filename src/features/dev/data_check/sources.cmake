# The data-layer self-test page at "/dev/data": the steps over the program's real services, the
# files they write, and the page.
zelvo_add_sources(zelvo_app
  SOURCES
    data_check.h
    data_check_text.cpp
    data_check_text.h
    data_check_view_model.cpp
    data_check_view_model.h
    data_self_test.cpp
    data_self_test.h
    self_test_files.cpp
    self_test_files.h
  QML
    qml/DataCheckScreen.qml)
