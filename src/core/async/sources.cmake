# Streams of values, long jobs, and hand-overs between threads.
zelvo_add_sources(zelvo_core
  SOURCES
    background_release.h
    concurrency_limit.cpp
    concurrency_limit.h
    detached_task.cpp
    detached_task.h
    job_relay.h
    job_stream.h
    observable.h
    thread_mailbox.h)
