# The tests of src/features, one file per screen family.
foreach(feature IN ITEMS common splash shell shell/account_problem add_account account_setup onboarding
                        profiles player live guide home movies series dev dev/data_check series_details search/voice parental favorites search settings)
  include("${CMAKE_CURRENT_LIST_DIR}/${feature}/tests.cmake")
endforeach()
