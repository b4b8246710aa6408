# Test programs of src/app/routing.
zelvo_add_gtest(app_routing_tests
  app/routing/route_table_test.cpp
  app/routing/router_test.cpp
  app/routing/zelvo_nav_test.cpp)
