# Playback: the engine over libmpv, loaded at run time and never linked.
set(zelvo_player_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_player_dir}/engine_providers.cpp"
  "${zelvo_player_dir}/engine_providers.h"
  "${zelvo_player_dir}/engine_state.cpp"
  "${zelvo_player_dir}/engine_state.h"
  "${zelvo_player_dir}/live_reopen.cpp"
  "${zelvo_player_dir}/live_reopen.h"
  "${zelvo_player_dir}/mpv_engine.cpp"
  "${zelvo_player_dir}/mpv_engine.h"
  "${zelvo_player_dir}/mpv_library.cpp"
  "${zelvo_player_dir}/mpv_library.h"
  "${zelvo_player_dir}/mpv_values.cpp"
  "${zelvo_player_dir}/mpv_values.h"
  "${zelvo_player_dir}/playback_text.cpp"
  "${zelvo_player_dir}/playback_text.h"
  "${zelvo_player_dir}/player_engine.h")

# The parts built over the engine, each listed in its own file.
foreach(player_part IN ITEMS video controller window screen layers settings chrome channels preview)
  include("${zelvo_player_dir}/${player_part}.cmake")
endforeach()
