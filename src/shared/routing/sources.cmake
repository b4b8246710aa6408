# The application's locations: the route table, the account redirect, the location builders, where
# the program opens, and the router with its navigation helpers and the pages' back guard.
zelvo_add_sources(zelvo_app
  SOURCES
    app_destination.cpp
    app_destination.h
    back_guard.cpp
    back_guard.h
    launch_location.cpp
    launch_location.h
    location.cpp
    location.h
    route_table.cpp
    route_table.h
    router.cpp
    router.h
    routes.cpp
    routes.h
    zelvo_nav.cpp
    zelvo_nav.h)
