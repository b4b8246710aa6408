# The tests of the selection controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/selection/selection_looks_test.cpp
    shared/widgets/selection/selection_test.cpp)
endif()
