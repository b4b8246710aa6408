# The tests of the navigation controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/navigation/chrome_insets_test.cpp
    shared/widgets/navigation/nav_metrics_test.cpp
    shared/widgets/navigation/navigation_test.cpp)
endif()
