# The message channels to the runner, the window channel's client and calls of libraries loaded
# at run time.
zelvo_add_sources(zelvo_core
  SOURCES
    library_calls.h
    message_channels_provider.cpp
    message_channels_provider.h
    window_channel_client.cpp
    window_channel_client.h)
