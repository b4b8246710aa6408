# The tests of src/features/common/live.
zelvo_add_gtest(features_tests
  features/common/live/channel_locks_test.cpp
  features/common/live/channel_order_test.cpp
  features/common/live/live_category_test.cpp
  features/common/live/live_channel_list_test.cpp
  features/common/live/live_providers_test.cpp
  features/common/live/schedule_rows_test.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(features_tests PRIVATE Qt6::Test)
