# The tests of the overlays controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/overlays/overlay_logic_test.cpp
    shared/widgets/overlays/overlays_test.cpp)
endif()
