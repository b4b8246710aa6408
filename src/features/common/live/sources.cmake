# The live channel kit: the lists, locks, order, counts and guide window behind every screen that
# shows live channels (live TV, the player's channel panel, the guide, parental control, settings).
zelvo_add_sources(zelvo_app
  SOURCES
    channel_locks.cpp
    channel_locks.h
    channel_name_indexer.cpp
    channel_name_indexer.h
    channel_order.cpp
    channel_order.h
    live_category.cpp
    live_category.h
    live_channel_list.cpp
    live_channel_list.h
    live_channels.cpp
    live_channels.h
    live_guide_face.cpp
    live_guide_face.h
    live_guide_window.cpp
    live_guide_window.h
    live_providers.cpp
    live_providers.h
    schedule_rows.cpp
    schedule_rows.h)
