# Speech recognition for voice search: the recogniser interface, offline English recognition with
# pocketsphinx over the microphone (Qt Multimedia, in a module of its own), and the recogniser
# where none can run.
zelvo_add_sources(zelvo_app
  SOURCES
    microphone_input.cpp
    microphone_input.h
    microphone_module.h
    pocketsphinx_recognizer.cpp
    pocketsphinx_recognizer.h
    speech_audio.cpp
    speech_audio.h
    speech_grammar.cpp
    speech_grammar.h
    speech_phrases.cpp
    speech_phrases.h
    speech_recognizer.cpp
    speech_recognizer.h
    sphinx_api.cpp
    sphinx_api.h
    sphinx_decoder.cpp
    sphinx_decoder.h
    unavailable_speech_recognizer.cpp
    unavailable_speech_recognizer.h)

# pocketsphinx's pkg-config file names a header folder that its Debian package does not have, so
# its headers are found by name.
find_path(ZELVO_POCKETSPHINX_INCLUDE pocketsphinx.h PATH_SUFFIXES pocketsphinx REQUIRED)
find_path(ZELVO_SPHINXBASE_INCLUDE sphinxbase/cmd_ln.h
  PATH_SUFFIXES "${CMAKE_LIBRARY_ARCHITECTURE}" REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_get_variable(ZELVO_SPHINX_MODEL_DIR pocketsphinx modeldir)
target_include_directories(zelvo_app SYSTEM PRIVATE "${ZELVO_POCKETSPHINX_INCLUDE}"
  "${ZELVO_SPHINXBASE_INCLUDE}" "${ZELVO_SPHINXBASE_INCLUDE}/sphinxbase")
# pocketsphinx is loaded when voice search first listens (sphinx_api.h), not linked.
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/sphinx_decoder.cpp" PROPERTIES
  COMPILE_DEFINITIONS "ZELVO_SPHINX_MODEL_DIR=\"${ZELVO_SPHINX_MODEL_DIR}\"")

# data/microphone.so beside the application library: the system's microphone through Qt Multimedia,
# loaded when voice search first asks for the microphone (microphone_module.h), so that the
# application library does not link Qt Multimedia.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
add_library(zelvo_microphone MODULE
  "${CMAKE_CURRENT_LIST_DIR}/microphone_module.h"
  "${CMAKE_CURRENT_LIST_DIR}/speech_audio.h"
  "${CMAKE_CURRENT_LIST_DIR}/system_microphone.cpp")
target_include_directories(zelvo_microphone PRIVATE ${zelvo_layer_roots_shared})
target_link_libraries(zelvo_microphone PRIVATE Qt6::Multimedia)
set_target_properties(zelvo_microphone PROPERTIES
  OUTPUT_NAME microphone
  PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY "${ZELVO_APP_DIR}")
zelvo_strict_warnings(zelvo_microphone)
add_dependencies(zelvo_app zelvo_microphone)
