# The tests of src/features/search.
zelvo_add_gtest(features_tests
  features/search/search_hits_test.cpp
  features/search/search_view_model_test.cpp)
if(ZELVO_GUI)
  # The search screen over a small catalogue in a real database.
  zelvo_add_screen_test(features_screen_tests features/search/search_screen_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_spoken_audio)
endif()
