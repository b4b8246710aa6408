# The targets the tests run, for the test command (scripts/test.sh): every program and library of
# the build outside bench/, and in bench/ the programs registered there as tests under their own
# names (add_test(NAME x COMMAND x)). The benchmarks themselves are built by the build's default
# target and by their own names, not by the test command, which never runs them.
#
# zelvo_add_test_programs_target(<name>) defines <name> over the targets known when it is called.
function(zelvo_add_test_programs_target name)
  zelvo_buildable_targets("${PROJECT_SOURCE_DIR}" programs)
  set(bench_dir "${PROJECT_SOURCE_DIR}/bench")
  if(IS_DIRECTORY "${bench_dir}" AND ZELVO_BENCHMARKS)
    zelvo_buildable_targets("${bench_dir}" benchmarks)
    get_directory_property(bench_checks DIRECTORY "${bench_dir}" TESTS)
    list(REMOVE_ITEM benchmarks ${bench_checks})
    list(REMOVE_ITEM programs ${benchmarks})
  endif()
  add_custom_target(${name})
  add_dependencies(${name} ${programs})
endfunction()

# zelvo_buildable_targets(<folder> <variable>): the programs and libraries with objects of their own
# defined in <folder> and the folders below it.
function(zelvo_buildable_targets folder variable)
  get_directory_property(targets DIRECTORY "${folder}" BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_directory_property(subfolders DIRECTORY "${folder}" SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    zelvo_buildable_targets("${subfolder}" below)
    list(APPEND found ${below})
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# zelvo_batch_joined_sources(<folder>): the targets of <folder> and the folders below it that are
# unity builds compile in batches of the build folder (zelvo_batch_unity_sources).
function(zelvo_batch_joined_sources folder)
  zelvo_buildable_targets("${folder}" targets)
  foreach(target IN LISTS targets)
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity)
      zelvo_batch_unity_sources(${target})
    endif()
  endforeach()
endfunction()

# zelvo_check_test_sources(<folder> [<subfolder>...]): stops the configuration when a test source
# (*_test.cpp) under <folder> belongs to no target of it: a test file left out of its program's
# list (or a list of programs left unread) would go unbuilt and its cases unrun while every test
# that remains passes. The subfolders named (paths relative to <folder>) are built by
# configurations of their own and are left out.
function(zelvo_check_test_sources folder)
  file(GLOB_RECURSE written CONFIGURE_DEPENDS "${folder}/*_test.cpp")
  foreach(subfolder IN LISTS ARGN)
    list(FILTER written EXCLUDE REGEX "^${folder}/${subfolder}/")
  endforeach()
  zelvo_buildable_targets("${folder}" targets)
  set(built "")
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
      list(APPEND built "${source}")
    endforeach()
  endforeach()
  list(REMOVE_ITEM written ${built})
  if(written)
    list(JOIN written "\n  " unbuilt)
    message(FATAL_ERROR "Test sources that no test program builds:\n  ${unbuilt}")
  endif()
endfunction()
