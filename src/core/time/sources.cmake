# The injectable clock and scheduler over Qt's timers (the manual ones are the tests'), and the
# start-up's trace on the monotonic clock.
zelvo_add_sources(zelvo_time
  SOURCES
    clock.cpp
    clock.h
    monotonic_clock.cpp
    monotonic_clock.h
    qt_scheduler.cpp
    qt_scheduler.h
    scheduler.h
    startup_trace.cpp
    startup_trace.h
    time_providers.h
    timer_queue.cpp
    timer_queue.h)
