# Test programs of src/features/search/voice and of the speech recognition it listens with.
find_program(ZELVO_ESPEAK_NG espeak-ng REQUIRED)

zelvo_add_gtest(features_search_voice_tests
  features/search/voice/pocketsphinx_recognizer_test.cpp
  features/search/voice/speech_audio_test.cpp
  features/search/voice/speech_grammar_test.cpp
  features/search/voice/speech_phrases_test.cpp
  features/search/voice/voice_orb_test.cpp
  support/spoken_audio.cpp
  support/spoken_audio.h)
target_compile_definitions(features_search_voice_tests PRIVATE ZELVO_ESPEAK_NG="${ZELVO_ESPEAK_NG}")

if(ZELVO_GUI)
  zelvo_add_screen_test(features_search_voice_screen_tests
    features/search/voice/voice_sheet_screen_test.cpp
    support/spoken_audio.cpp
    support/spoken_audio.h)
  target_compile_definitions(features_search_voice_screen_tests
    PRIVATE ZELVO_ESPEAK_NG="${ZELVO_ESPEAK_NG}")
endif()
