# The tests of src/features/search/voice and of the speech recognition it listens with.
find_program(ZELVO_ESPEAK_NG espeak-ng REQUIRED)

# Phrases spoken by espeak-ng as the speech recognizer hears them, for every program that listens.
add_library(zelvo_test_spoken_audio STATIC support/spoken_audio.cpp support/spoken_audio.h)
target_link_libraries(zelvo_test_spoken_audio PUBLIC Qt6::Core PRIVATE zelvo_app)
target_include_directories(zelvo_test_spoken_audio PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(zelvo_test_spoken_audio PRIVATE ZELVO_ESPEAK_NG="${ZELVO_ESPEAK_NG}")
zelvo_strict_warnings(zelvo_test_spoken_audio)

# A program of its own: the build folder's paths it is given would make every batch of the features'
# program miss the compiler cache in a clone in another folder.
zelvo_add_gtest(features_search_voice_tests
  features/search/voice/microphone_input_test.cpp
  features/search/voice/pocketsphinx_recognizer_test.cpp
  features/search/voice/speech_audio_test.cpp
  features/search/voice/speech_grammar_test.cpp
  features/search/voice/speech_phrases_test.cpp
  features/search/voice/voice_orb_test.cpp)
target_link_libraries(features_search_voice_tests PRIVATE zelvo_test_spoken_audio)
target_compile_definitions(features_search_voice_tests PRIVATE
  ZELVO_APP_LIBRARY="$<TARGET_FILE:zelvo_app_product>"
  ZELVO_MICROPHONE_MODULE="$<TARGET_FILE:zelvo_microphone>")
add_dependencies(features_search_voice_tests zelvo_app_product zelvo_microphone)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/search/voice/voice_sheet_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_spoken_audio)
endif()
