# The tests of the badges controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/badges/badge_test.cpp
    shared/widgets/badges/brand_test.cpp)
endif()
