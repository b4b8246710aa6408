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

# Stricter warnings for the sources a target lists itself. Code that Qt's tools generate into the
# build folder (QML compilation, type registration) is held to the settings above only.
function(zelvo_strict_warnings target)
  target_link_libraries(${target} PRIVATE zelvo_compile_options)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
    # Generated code (Qt's tools, our generators) is held to the general set only.
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" generated)
    if(generated)
      continue()
    endif()
    set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
      -Wpedantic -Wshadow -Wmissing-declarations)
  endforeach()
endfunction()
