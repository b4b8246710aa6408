# The tests of src/shared/routing.
zelvo_add_gtest(shared_tests
  shared/routing/route_table_test.cpp
  shared/routing/router_test.cpp
  shared/routing/zelvo_nav_test.cpp)
