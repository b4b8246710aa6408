# The tests of src/shared/widgets, with the screens' base.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_screen_tests
    shared/screens/next_frame_turn_test.cpp
    shared/widgets/icon_test.cpp
    shared/widgets/pressable_test.cpp)
endif()

foreach(family IN ITEMS effects buttons fields selection progress badges overlays snacks navigation lists
               media)
  include("${CMAKE_CURRENT_LIST_DIR}/${family}/tests.cmake")
endforeach()
