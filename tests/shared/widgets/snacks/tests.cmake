# The tests of the snacks controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_widgets_snacks_tests
    shared/widgets/snacks/snack_host_test.cpp
    shared/widgets/snacks/snack_layer_test.cpp
    shared/widgets/snacks/snack_look_test.cpp)
endif()
