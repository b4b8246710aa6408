# Test programs of src/features/voice_search and of the speech recognition it listens with.
find_program(ZELVO_ESPEAK_NG espeak-ng REQUIRED)

zelvo_add_gtest(features_voice_search_tests
  features/voice_search/pocketsphinx_recognizer_test.cpp
  features/voice_search/speech_audio_test.cpp
  features/voice_search/speech_grammar_test.cpp
  features/voice_search/speech_phrases_test.cpp
  features/voice_search/voice_orb_test.cpp
  support/spoken_audio.cpp
  support/spoken_audio.h)
target_compile_definitions(features_voice_search_tests PRIVATE ZELVO_ESPEAK_NG="${ZELVO_ESPEAK_NG}")

if(ZELVO_GUI)
  zelvo_add_screen_test(features_voice_search_screen_tests
    features/voice_search/voice_sheet_screen_test.cpp
    support/screens/voice_sheet_setup.cpp
    support/screens/voice_sheet_setup.h
    support/spoken_audio.cpp
    support/spoken_audio.h)
  target_compile_definitions(features_voice_search_screen_tests
    PRIVATE ZELVO_ESPEAK_NG="${ZELVO_ESPEAK_NG}")
endif()
