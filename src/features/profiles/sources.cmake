# The profiles screen: its view-model and its view, and the account avatar other screens show.
set(zelvo_profiles_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_profiles_dir}/account_gradient.cpp"
  "${zelvo_profiles_dir}/account_gradient.h"
  "${zelvo_profiles_dir}/account_looks.cpp"
  "${zelvo_profiles_dir}/account_looks.h"
  "${zelvo_profiles_dir}/account_menu.cpp"
  "${zelvo_profiles_dir}/account_menu.h"
  "${zelvo_profiles_dir}/account_paint.cpp"
  "${zelvo_profiles_dir}/account_paint.h"
  "${zelvo_profiles_dir}/profile_tile_model.cpp"
  "${zelvo_profiles_dir}/profile_tile_model.h"
  "${zelvo_profiles_dir}/profile_tiles.cpp"
  "${zelvo_profiles_dir}/profile_tiles.h"
  "${zelvo_profiles_dir}/profiles_view_model.cpp"
  "${zelvo_profiles_dir}/profiles_view_model.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_profiles_dir}")
set(zelvo_profiles_qml
  "${zelvo_profiles_dir}/qml/AccountAvatar.qml"
  "${zelvo_profiles_dir}/qml/ProfileAccountTile.qml"
  "${zelvo_profiles_dir}/qml/ProfileAddTile.qml"
  "${zelvo_profiles_dir}/qml/ProfileDangerOption.qml"
  "${zelvo_profiles_dir}/qml/ProfilesScreen.qml"
  )
foreach(file IN LISTS zelvo_profiles_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_profiles_qml})
