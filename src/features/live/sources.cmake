# Live channels: the shared lists, locks, counts and now/next behind every live screen.
set(zelvo_live_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_live_dir}/channel_locks.cpp"
  "${zelvo_live_dir}/channel_locks.h"
  "${zelvo_live_dir}/live_category.cpp"
  "${zelvo_live_dir}/live_category.h"
  "${zelvo_live_dir}/live_channels.cpp"
  "${zelvo_live_dir}/live_channels.h"
  "${zelvo_live_dir}/live_now_next.cpp"
  "${zelvo_live_dir}/live_now_next.h"
  "${zelvo_live_dir}/live_providers.cpp"
  "${zelvo_live_dir}/live_providers.h")
