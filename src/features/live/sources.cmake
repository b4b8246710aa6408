# Live channels: the shared lists, locks, counts and now/next behind every live screen, and the
# selected channel's preview, now/next card and short schedule.
set(zelvo_live_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_live_dir}/channel_locks.cpp"
  "${zelvo_live_dir}/channel_locks.h"
  "${zelvo_live_dir}/live_category.cpp"
  "${zelvo_live_dir}/live_category.h"
  "${zelvo_live_dir}/live_channels.cpp"
  "${zelvo_live_dir}/live_channels.h"
  "${zelvo_live_dir}/live_guide_face.cpp"
  "${zelvo_live_dir}/live_guide_face.h"
  "${zelvo_live_dir}/live_guide_model.cpp"
  "${zelvo_live_dir}/live_guide_model.h"
  "${zelvo_live_dir}/live_now_next.cpp"
  "${zelvo_live_dir}/live_now_next.h"
  "${zelvo_live_dir}/live_providers.cpp"
  "${zelvo_live_dir}/live_providers.h"
  "${zelvo_live_dir}/live_schedule_model.cpp"
  "${zelvo_live_dir}/live_schedule_model.h"
  "${zelvo_live_dir}/schedule_provider.cpp"
  "${zelvo_live_dir}/schedule_provider.h"
  "${zelvo_live_dir}/schedule_rows.cpp"
  "${zelvo_live_dir}/schedule_rows.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_live_dir}")

set(zelvo_live_qml
  "${zelvo_live_dir}/qml/LivePreview.qml"
  "${zelvo_live_dir}/qml/LiveSchedule.qml"
  "${zelvo_live_dir}/qml/NowNextCard.qml"
  "${zelvo_live_dir}/qml/ScheduleSlot.qml"
  )
foreach(file IN LISTS zelvo_live_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_live_qml})
