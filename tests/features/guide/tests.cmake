# The tests of src/features/guide.
foreach(part IN ITEMS grid screen)
  include("${CMAKE_CURRENT_LIST_DIR}/${part}/tests.cmake")
endforeach()
