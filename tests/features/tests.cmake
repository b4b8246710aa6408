# Test programs of src/features, one file per screen family.
foreach(feature IN ITEMS common splash shell account_problem browse)
  include("${CMAKE_CURRENT_LIST_DIR}/${feature}/tests.cmake")
endforeach()
