# The tests of the buttons controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/buttons/button_style_test.cpp
    shared/widgets/buttons/buttons_test.cpp)
endif()
