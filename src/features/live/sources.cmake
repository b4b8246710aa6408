# Live channels: the shared lists, locks, counts and now/next behind every live screen, the list
# model they share, and the live TV screen with the selected channel's preview, now/next card and
# short schedule.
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
    live_category_list.cpp
    live_category_list.h
    live_channel_list.cpp
    live_channel_list.h
    live_channels.cpp
    live_channels.h
    live_guide_face.cpp
    live_guide_face.h
    live_guide_model.cpp
    live_guide_model.h
    live_guide_window.cpp
    live_guide_window.h
    live_providers.cpp
    live_providers.h
    live_schedule_model.cpp
    live_schedule_model.h
    live_screen_view_model.cpp
    live_screen_view_model.h
    schedule_provider.cpp
    schedule_provider.h
    schedule_rows.cpp
    schedule_rows.h
  QML
    qml/LiveCategoryRow.qml
    qml/LiveChannelListView.qml
    qml/LiveChannelPane.qml
    qml/LiveNarrowLayout.qml
    qml/LiveNoChannels.qml
    qml/LivePreview.qml
    qml/LiveSchedule.qml
    qml/LiveScreen.qml
    qml/LiveWideLayout.qml
    qml/NowNextCard.qml
    qml/ScheduleSlot.qml)

