# The application's locations: the route table, the account redirect and the location builders.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/app_destination.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/app_destination.h"
  "${CMAKE_CURRENT_LIST_DIR}/location.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/location.h"
  "${CMAKE_CURRENT_LIST_DIR}/route_table.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/route_table.h"
  "${CMAKE_CURRENT_LIST_DIR}/routes.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/routes.h")
