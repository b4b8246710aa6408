# Test programs of the fields controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_widgets_fields_tests
    shared/widgets/fields/field_look_test.cpp
    shared/widgets/fields/text_field_test.cpp
    shared/widgets/fields/search_field_test.cpp)
endif()
