# Playback: the chrome part, the player's own small controls and the scrub bar.
set(zelvo_player_chrome_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_player_chrome_dir}/scrub_bar_model.cpp"
  "${zelvo_player_chrome_dir}/scrub_bar_model.h"
  "${zelvo_player_chrome_dir}/subtitle_lines.cpp"
  "${zelvo_player_chrome_dir}/subtitle_lines.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_player_chrome_dir}")

set(zelvo_player_chrome_qml
  "${zelvo_player_chrome_dir}/qml/LevelPill.qml"
  "${zelvo_player_chrome_dir}/qml/PlayerChip.qml"
  "${zelvo_player_chrome_dir}/qml/PlayerChipStrip.qml"
  "${zelvo_player_chrome_dir}/qml/PlayerIconButton.qml"
  "${zelvo_player_chrome_dir}/qml/PlayerScrims.qml"
  "${zelvo_player_chrome_dir}/qml/PlayPauseButton.qml"
  "${zelvo_player_chrome_dir}/qml/ProgrammeBar.qml"
  "${zelvo_player_chrome_dir}/qml/ScrubBar.qml"
  "${zelvo_player_chrome_dir}/qml/SeekBadge.qml"
  "${zelvo_player_chrome_dir}/qml/SubtitleOverlay.qml"
  "${zelvo_player_chrome_dir}/qml/VideoGlass.qml")
foreach(file IN LISTS zelvo_player_chrome_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_player_chrome_qml})

# The chip strip's edge fade, compiled for every graphics API Qt Quick may use; read from
# qrc:/qt/qml/Zelvo/shaders/.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(zelvo_app "zelvo_player_chrome_shaders"
  PREFIX "/qt/qml/Zelvo"
  BASE "${zelvo_player_chrome_dir}"
  FILES "${zelvo_player_chrome_dir}/shaders/edge_fade.frag")
