# zelvo_add_sources(<target> [SOURCES <file>...] [QML <file>...])
#
# Adds one area's files to <target>, each named relative to the folder of the file that calls it.
# QML files keep their bare names in the module's resources. In a target with a QML module, whose
# sources stand in several layers, each source sees the include roots of its own layer
# (zelvo_layer_roots_<layer>, the layer being the area's first folder under src/); the folder is
# an include directory of the type registration alone, which includes every registered header by
# its bare name.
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
    cmake_path(RELATIVE_PATH area_dir BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/src" OUTPUT_VARIABLE area)
    string(REGEX REPLACE "/.*" "" layer "${area}")
    if(area_SOURCES_paths)
      zelvo_source_roots(${target} ${area_SOURCES_paths} ROOTS ${zelvo_layer_roots_${layer}})
    endif()
    zelvo_registration_includes(${target} "${area_dir}")
  endif()
  if(area_QML_paths)
    foreach(file IN LISTS area_QML_paths)
      cmake_path(GET file FILENAME alias)
      set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    endforeach()
    qt_target_qml_sources(${target} QML_FILES ${area_QML_paths})
  endif()
endfunction()

# zelvo_registration_includes(<target> <folder>...): folders in which the QML type registration of
# <target> finds registered headers by their bare names; no other source of <target> sees them.
function(zelvo_registration_includes target)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_property(SOURCE "${binary_dir}/${target}_qmltyperegistrations.cpp" TARGET_DIRECTORY ${target}
    APPEND PROPERTY INCLUDE_DIRECTORIES ${ARGN})
endfunction()

# zelvo_batch_compiled_qml(<target>): the QML compiler writes one C++ source for each QML file of
# <target>, each in a namespace of its own and all over the same Qt headers; they are compiled a
# batch to a source (a unity build of those sources alone), which spares most of the headers' and
# the precompiled headers' cost per file.
function(zelvo_batch_compiled_qml target)
  set(batch_size 12)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/.*\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_qmlcache_loader\\.cpp$")
  set(index 0)
  foreach(source IN LISTS sources)
    math(EXPR batch "${index} / ${batch_size}")
    set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "qml_${batch}")
    math(EXPR index "${index} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# zelvo_batch_layer_sources(<target>): the own sources of <target>, an interface library whose
# sources stand in several layers, are compiled a batch at a time: up to eight sources of one layer,
# in the order they are listed, joined in one source of the build folder that includes them by
# their paths relative to it (so a clone in another folder makes the same batch), compiled with that
# layer's include roots and the strict warnings. The headers and templates the sources of a batch
# share are compiled once for the batch; a source given definitions of its own compiles alone. A
# name a source defines for itself (in an anonymous namespace, static, or a `using` declaration)
# must therefore be unique in its layer.
function(zelvo_batch_layer_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(layer IN ITEMS shared features app)
    set(members "")
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
      cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR "${source}" own)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        OUTPUT_VARIABLE area)
      get_source_file_property(definitions "${source}" TARGET_DIRECTORY ${target}
        COMPILE_DEFINITIONS)
      if(own AND NOT definitions AND source MATCHES "\\.cpp$" AND area MATCHES "^${layer}/")
        list(APPEND members "${source}")
      endif()
    endforeach()
    zelvo_join_sources(${target} ${layer} batches ${members})
    foreach(batch IN LISTS batches)
      zelvo_source_roots(${target} "${batch}" ROOTS ${zelvo_layer_roots_${layer}})
      set_property(SOURCE "${batch}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
        ${zelvo_strict_options} -Wno-subobject-linkage)
    endforeach()
  endforeach()
endfunction()

# zelvo_join_sources(<target> <name> <variable> <source>...): the sources, in the order given, are
# joined eight at a time in sources of the build folder (<target>_batches/<name>_<n>.cxx) that
# include them by their paths relative to it, so that a clone in another folder makes the same
# batches and the compiler cache serves them; the batches are compiled in their place, and their
# paths are left in <variable>.
function(zelvo_join_sources target name variable)
  set(batch_size 8)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch_dir "${binary_dir}/${target}_batches")
  set(members ${ARGN})
  list(LENGTH members count)
  set(batches "")
  set(index 0)
  foreach(first RANGE 0 ${count} ${batch_size})
    if(first EQUAL count)
      break()
    endif()
    list(SUBLIST members ${first} ${batch_size} joined)
    set(content "/* the sources of one batch (cmake/ZelvoSources.cmake) */\n")
    foreach(source IN LISTS joined)
      file(RELATIVE_PATH path "${batch_dir}" "${source}")
      string(APPEND content "#include \"${path}\"\n")
    endforeach()
    set(batch "${batch_dir}/${name}_${index}.cxx")
    file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}")
    target_sources(${target} PRIVATE "${batch}")
    set_source_files_properties(${joined} TARGET_DIRECTORY ${target}
      PROPERTIES HEADER_FILE_ONLY ON)
    list(APPEND batches "${batch}")
    math(EXPR index "${index} + 1")
  endforeach()
  set(${variable} ${batches} PARENT_SCOPE)
endfunction()

# zelvo_batch_unity_sources(<target>): <target>, a unity build, compiles in batches written as the
# interface's are (zelvo_join_sources) instead of CMake's own, which name their sources by absolute
# path, so that a clone in another folder misses the compiler cache for every one of them: its own
# sources, in the order they are listed, eight at a time. A source with compile settings of its own
# or marked SKIP_UNITY_BUILD_INCLUSION compiles alone, and so does the source of a target of one
# source of its own, which gains nothing from a batch (the compile commands name the source itself).
function(zelvo_batch_unity_sources target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(own_sources 0)
  set(joinable "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" generated)
    if(generated OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    math(EXPR own_sources "${own_sources} + 1")
    set(settings "")
    foreach(property IN ITEMS SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS
                              COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value "${source}" TARGET_DIRECTORY ${target} ${property})
      if(value)
        list(APPEND settings ${property})
      endif()
    endforeach()
    if(NOT settings)
      list(APPEND joinable "${source}")
    endif()
  endforeach()
  if(own_sources GREATER 1)
    zelvo_join_sources(${target} unity batches ${joinable})
  endif()
endfunction()
