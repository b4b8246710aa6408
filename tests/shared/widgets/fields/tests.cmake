# The tests of the fields controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/widgets/fields/field_look_test.cpp
    shared/widgets/fields/text_field_test.cpp
    shared/widgets/fields/search_field_test.cpp)
  # What the fields tell assistive technology as it happens, through the desktop's bridge.
  zelvo_add_screen_test(shared_widgets_fields_announcement_tests
    LAUNCHER support/with_accessibility_bus.sh
    shared/widgets/fields/field_announcement_test.cpp)
endif()
