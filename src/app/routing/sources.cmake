# The application's locations: the route table, the account redirect, the location builders, the
# router with its navigation helpers and the pages' back guard, and the root view's model.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/app_destination.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/app_destination.h"
  "${CMAKE_CURRENT_LIST_DIR}/back_guard.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/back_guard.h"
  "${CMAKE_CURRENT_LIST_DIR}/location.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/location.h"
  "${CMAKE_CURRENT_LIST_DIR}/root_view_model.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/root_view_model.h"
  "${CMAKE_CURRENT_LIST_DIR}/route_table.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/route_table.h"
  "${CMAKE_CURRENT_LIST_DIR}/router.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/router.h"
  "${CMAKE_CURRENT_LIST_DIR}/routes.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/routes.h"
  "${CMAKE_CURRENT_LIST_DIR}/zelvo_nav.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/zelvo_nav.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${CMAKE_CURRENT_LIST_DIR}")
