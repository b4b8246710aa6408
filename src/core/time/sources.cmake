# The injectable clock and scheduler, real and manual.
target_sources(zelvo_app PRIVATE
  core/time/clock.cpp
  core/time/clock.h
  core/time/manual_clock.cpp
  core/time/manual_clock.h
  core/time/manual_scheduler.cpp
  core/time/manual_scheduler.h
  core/time/manual_time.cpp
  core/time/manual_time.h
  core/time/qt_scheduler.cpp
  core/time/qt_scheduler.h
  core/time/scheduler.h
  core/time/time_providers.h
  core/time/timer_queue.cpp
  core/time/timer_queue.h)
