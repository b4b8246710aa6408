# The live TV screen: the channel list with its categories, the selected channel's preview, now/next
# card and short schedule.
zelvo_add_sources(zelvo_app
  SOURCES
    live_category_list.cpp
    live_category_list.h
    live_guide_model.cpp
    live_guide_model.h
    live_schedule_model.cpp
    live_schedule_model.h
    live_screen_view_model.cpp
    live_screen_view_model.h
    schedule_provider.cpp
    schedule_provider.h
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

