# Test programs of the buttons controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_widgets_buttons_tests
    shared/widgets/buttons/button_style_test.cpp
    shared/widgets/buttons/buttons_test.cpp)
endif()
