# The screens, one folder per screen family: view-models in C++, views in QML.
foreach(feature IN ITEMS common splash shell shell/account_problem add_account account_setup onboarding
                        profiles player/controller player/window player/screen
                        player/layers player/settings player/chrome player/channels live
                        guide/grid guide/screen home movies series dev dev/data_check series_details search/voice parental favorites search settings)
  include("${CMAKE_CURRENT_LIST_DIR}/${feature}/sources.cmake")
endforeach()
