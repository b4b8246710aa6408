# The message channels to the runner and the window channel's client.
zelvo_add_sources(zelvo_core
  SOURCES
    message_channels_provider.cpp
    message_channels_provider.h
    window_channel_client.cpp
    window_channel_client.h)
