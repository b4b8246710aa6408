# Streams of values, long jobs, and hand-overs between threads.
zelvo_add_sources(zelvo_core
  SOURCES
    job_relay.h
    job_stream.h
    observable.h
    thread_mailbox.h)
