# The compiler cache, when installed, keys on paths relative to the checkout, so that a fresh clone
# in another folder reuses what an earlier build on the same machine compiled. Precompiled headers
# are hashed by content, the time macros are never used, and headers generated just before a
# compile still go through the cache's direct mode. Qt's test library defines its programs' source
# and build folders for QFINDTESTDATA, which no test uses (they find their files through
# support/test_files.h): those two definitions are left out of the key.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH zelvo_checkout)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${zelvo_checkout}" CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_MAXSIZE=20G "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
    "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
# Qt's code generators (the QML compiler among them) walk hash tables in an order seeded at random
# and sets ordered by address, so the same QML would compile to differently ordered C++ each time;
# a fixed seed and no address randomisation make what they write the same from one build to the next
# in one checkout (in another folder the QML compiler's allocations, and so its order, still move).
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "env QT_HASH_SEED=0 setarch -R")
