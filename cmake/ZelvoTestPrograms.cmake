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
