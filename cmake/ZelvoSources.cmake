# zelvo_add_sources(<target> [SOURCES <file>...] [QML <file>...])
#
# Adds one area's files to <target>, each named relative to the folder of the file that calls it.
# QML files keep their bare names in the module's resources. For a target with a QML module the
# folder is also a private include directory: its type registration includes every registered
# header by its bare name.
function(zelvo_add_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 area "" "" "SOURCES;QML")
  set(area_dir "${CMAKE_CURRENT_LIST_DIR}")
  foreach(list IN ITEMS area_SOURCES area_QML)
    foreach(file IN LISTS ${list})
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${area_dir}")
      list(APPEND ${list}_paths "${file}")
    endforeach()
  endforeach()
  target_sources(${target} PRIVATE ${area_SOURCES_paths})
  get_target_property(module_uri ${target} QT_QML_MODULE_URI)
  if(module_uri)
    target_include_directories(${target} PRIVATE "${area_dir}")
  endif()
  if(area_QML_paths)
    foreach(file IN LISTS area_QML_paths)
      cmake_path(GET file FILENAME alias)
      set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    endforeach()
    qt_target_qml_sources(${target} QML_FILES ${area_QML_paths})
  endif()
endfunction()
