# Playback: the chrome part, the player's own small controls and the scrub bar.
set(zelvo_player_chrome_dir "${CMAKE_CURRENT_LIST_DIR}")
zelvo_add_sources(zelvo_app
  SOURCES
    scrub_bar_model.cpp
    scrub_bar_model.h
    subtitle_lines.cpp
    subtitle_lines.h
  QML
    qml/LevelPill.qml
    qml/PlayerChip.qml
    qml/PlayerChipStrip.qml
    qml/PlayerIconButton.qml
    qml/PlayerScrims.qml
    qml/PlayPauseButton.qml
    qml/ProgrammeBar.qml
    qml/ScrubBar.qml
    qml/SeekBadge.qml
    qml/SubtitleOverlay.qml
    qml/VideoGlass.qml)

# The chip strip's edge fade, compiled for every graphics API Qt Quick may use; read from
# qrc:/qt/qml/Zelvo/shaders/.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(zelvo_app "zelvo_player_chrome_shaders"
  PREFIX "/qt/qml/Zelvo"
  BASE "${zelvo_player_chrome_dir}"
  FILES "${zelvo_player_chrome_dir}/shaders/edge_fade.frag")
