# Test programs of src/core/time.
zelvo_add_gtest(core_time_tests
  core/time/manual_scheduler_test.cpp
  core/time/qt_scheduler_test.cpp)
