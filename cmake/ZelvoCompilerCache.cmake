# The compiler cache, when installed, keys on paths relative to the checkout, so that a fresh clone
# in another folder reuses what an earlier build on the same machine compiled. Precompiled headers
# are hashed by content, the time macros are never used, and headers generated just before a
# compile still go through the cache's direct mode.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH zelvo_checkout)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${zelvo_checkout}" CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_MAXSIZE=20G "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
