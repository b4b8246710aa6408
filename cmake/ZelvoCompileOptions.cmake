# Compiler settings for the project's own targets; third-party headers are included as system headers.
add_library(zelvo_compile_options INTERFACE)
target_compile_options(zelvo_compile_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align -Wimplicit-fallthrough)
target_compile_definitions(zelvo_compile_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_KEYWORDS
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_USE_QSTRINGBUILDER)

if(ZELVO_SANITIZE)
  set(zelvo_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(zelvo_compile_options INTERFACE ${zelvo_sanitizers})
  target_link_options(zelvo_compile_options INTERFACE ${zelvo_sanitizers})
endif()

# The test programs and benchmarks link with LLVM's linker where the toolchain can use it: four to
# five times faster than the GNU one. The program and its library keep the compiler's default linker,
# which packs their relative relocations the way glibc's loader asks (src/CMakeLists.txt); Debian's
# LLVM linker cannot.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld zelvo_linker_lld)
# zelvo_link_fast(): what the calling folder defines after the call links with LLVM's linker.
macro(zelvo_link_fast)
  if(zelvo_linker_lld)
    add_link_options(-fuse-ld=lld)
  endif()
endmacro()

# Stricter warnings for the sources a target lists itself. Code that Qt's tools generate into the
# build folder (QML compilation, type registration, moc) is held to the settings above only.
set(zelvo_strict_options -Wpedantic -Wshadow -Wmissing-declarations)
set(zelvo_strict_options_off -Wno-pedantic -Wno-shadow -Wno-missing-declarations)
function(zelvo_strict_warnings target)
  target_link_libraries(${target} PRIVATE zelvo_compile_options)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  # A unity build joins only sources without options of their own: in a target that is one when
  # its warnings are set (the tests' programs), the strict set is the target's, and the generated
  # sources are the ones that turn it off.
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    # Joined, every source but the first counts as included: the compiler would take a class of
    # one source with a member of a type in that source's anonymous namespace for a header's.
    target_compile_options(${target} PRIVATE ${zelvo_strict_options} -Wno-subobject-linkage)
    get_target_property(binary_dir ${target} BINARY_DIR)
    list(APPEND sources "${binary_dir}/${target}_autogen/mocs_compilation.cpp")
  endif()
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
    # Generated code (Qt's tools, our generators) is held to the general set only.
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" generated)
    if(generated AND unity)
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
        ${zelvo_strict_options_off})
    elseif(NOT generated AND NOT unity)
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
        ${zelvo_strict_options})
    endif()
  endforeach()
endfunction()

# Precompiled headers: the Qt, QCoro and standard headers that nearly every source includes, parsed
# once per library instead of once per source. A header that cannot be used is an error rather than
# a silent slow path.
set(zelvo_pch_core
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString> <QStringList> <QUrl>
  <QVariant> <algorithm> <chrono> <functional> <memory> <optional> <utility> <vector>
  <qcoro/qcorotask.h>)
set(zelvo_pch_interface ${zelvo_pch_core}
  <QAbstractListModel> <QColor> <QQmlEngine> <QQuickItem> <QtQml/qqmlregistration.h>)

# zelvo_precompile(<target> CORE|INTERFACE [TESTS])
function(zelvo_precompile target set)
  string(TOLOWER "${set}" set)
  set(headers ${zelvo_pch_${set}})
  if(ARGN STREQUAL "TESTS")
    list(APPEND headers <gmock/gmock.h> <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  # -Wpedantic changes what the compiler predefines: the headers are compiled as the strict sources
  # are. Generated sources, compiled without it, only predefine more, which the headers never read.
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_property(SOURCE "${binary_dir}/CMakeFiles/${target}.dir/cmake_pch.hxx.cxx"
    TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -Wpedantic)
endfunction()

# Lets <target> use the precompiled headers of <from>, whose compile settings it shares.
function(zelvo_reuse_precompiled target from)
  target_precompile_headers(${target} REUSE_FROM ${from})
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
