# Test programs of the effects controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_widgets_effects_tests
    shared/widgets/effects/radial_backdrop_test.cpp
    shared/widgets/effects/shadow_painter_test.cpp
    shared/widgets/effects/effects_screen_test.cpp)
endif()
