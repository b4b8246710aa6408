# The tests of src/shared/format.
zelvo_add_gtest(shared_format_tests
  shared/format/failure_text_test.cpp
  shared/format/fixed_time_zone.h
  shared/format/fmt_qml_test.cpp
  shared/format/fmt_test.cpp)
