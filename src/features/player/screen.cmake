# Playback: the screen part, the player screen's state and its input model.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/player_gesture_math.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_gesture_math.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_keys.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_keys.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_key_filter.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_key_filter.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_kinds.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_model.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_model.h"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_target.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/player_screen_target.h")

set(zelvo_player_screen_qml
  "${CMAKE_CURRENT_LIST_DIR}/qml/PlayerChips.qml"
  "${CMAKE_CURRENT_LIST_DIR}/qml/PlayerLiveChrome.qml"
  "${CMAKE_CURRENT_LIST_DIR}/qml/PlayerLoadingChrome.qml"
  "${CMAKE_CURRENT_LIST_DIR}/qml/PlayerScreen.qml"
  "${CMAKE_CURRENT_LIST_DIR}/qml/PlayerVodChrome.qml"
  "${CMAKE_CURRENT_LIST_DIR}/qml/UpNextCard.qml")
foreach(file IN LISTS zelvo_player_screen_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_player_screen_qml})
