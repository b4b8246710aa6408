# The tests of the progress controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/progress/progress_math_test.cpp
    shared/widgets/progress/progress_screen_test.cpp)
endif()
