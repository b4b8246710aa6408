# The tests of the lists controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/lists/list_math_test.cpp
    shared/widgets/lists/lists_screen_test.cpp
    shared/widgets/lists/states_screen_test.cpp)
endif()
