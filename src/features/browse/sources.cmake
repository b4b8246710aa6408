# The shared pieces of the browsing screens: list controls, the favourite toggle, language names
# and the media tiles.
set(zelvo_browse_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_browse_dir}/browse_text.cpp"
  "${zelvo_browse_dir}/browse_text.h"
  "${zelvo_browse_dir}/category_chips_model.cpp"
  "${zelvo_browse_dir}/category_chips_model.h"
  "${zelvo_browse_dir}/category_providers.cpp"
  "${zelvo_browse_dir}/category_providers.h"
  "${zelvo_browse_dir}/diagonal_gradient.cpp"
  "${zelvo_browse_dir}/diagonal_gradient.h"
  "${zelvo_browse_dir}/favorite_toggle.cpp"
  "${zelvo_browse_dir}/favorite_toggle.h"
  "${zelvo_browse_dir}/language_names.cpp"
  "${zelvo_browse_dir}/language_names.h"
  "${zelvo_browse_dir}/media_tiles.cpp"
  "${zelvo_browse_dir}/media_tiles.h"
  "${zelvo_browse_dir}/poster_grid_layout.cpp"
  "${zelvo_browse_dir}/poster_grid_layout.h"
  "${zelvo_browse_dir}/poster_columns_model.cpp"
  "${zelvo_browse_dir}/poster_columns_model.h"
  "${zelvo_browse_dir}/poster_grid_rows.cpp"
  "${zelvo_browse_dir}/poster_grid_rows.h"
  "${zelvo_browse_dir}/poster_list_model.cpp"
  "${zelvo_browse_dir}/poster_list_model.h"
  "${zelvo_browse_dir}/poster_row_cells.cpp"
  "${zelvo_browse_dir}/poster_row_cells.h"
  "${zelvo_browse_dir}/source_following_model.cpp"
  "${zelvo_browse_dir}/source_following_model.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_browse_dir}")

set(zelvo_browse_qml
  "${zelvo_browse_dir}/qml/CategoryChips.qml"
  "${zelvo_browse_dir}/qml/ContinueCard.qml"
  "${zelvo_browse_dir}/qml/EmptyCategory.qml"
  "${zelvo_browse_dir}/qml/FavoriteChannelTile.qml"
  "${zelvo_browse_dir}/qml/LiveArtwork.qml"
  "${zelvo_browse_dir}/qml/LiveCard.qml"
  "${zelvo_browse_dir}/qml/PosterGrid.qml"
  "${zelvo_browse_dir}/qml/PosterGridCell.qml"
  "${zelvo_browse_dir}/qml/PosterGridRow.qml"
  "${zelvo_browse_dir}/qml/PosterTile.qml"
  "${zelvo_browse_dir}/qml/RailSection.qml"
  "${zelvo_browse_dir}/qml/ScreenHeader.qml"
  "${zelvo_browse_dir}/qml/ViewToggle.qml"
  "${zelvo_browse_dir}/qml/WideCard.qml"
  )
foreach(file IN LISTS zelvo_browse_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_browse_qml})
