# Screen-test harness: Qt Quick screens in offscreen windows on virtual time, and pictures of
# registered screens under Xvfb for review. Both need a window system, so they exist only with the
# GUI build.
if(NOT ZELVO_GUI)
  return()
endif()

find_package(Qt6 REQUIRED COMPONENTS Test)

# The stage: one screen in a window, its providers with manual time, input and virtual time.
add_library(zelvo_screen_stage STATIC
  support/screen_animation_driver.cpp
  support/screen_animation_driver.h
  support/screen_stage.cpp
  support/screen_stage.h
  support/screens/stage_data.cpp
  support/screens/stage_data.h
  support/test_files.cpp
  support/test_files.h)
target_link_libraries(zelvo_screen_stage PUBLIC zelvo_app zelvo_test_time Qt6::Quick Qt6::Test)
target_include_directories(zelvo_screen_stage PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
# The one source that knows where the tests' files are (support/test_files.h).
set_property(SOURCE support/test_files.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZELVO_TESTS_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
zelvo_strict_warnings(zelvo_screen_stage)

# The GoogleTest fixture and the main of screen-test programs (offscreen, software scene graph).
add_library(zelvo_screen_test STATIC support/screen_test.h support/screen_test_main.cpp)
target_link_libraries(zelvo_screen_test PUBLIC zelvo_screen_stage GTest::gtest GTest::gmock)
zelvo_strict_warnings(zelvo_screen_test)

# The preparations of the registered screens (support/screens/), compiled once for the visual lane
# and every screen test program, which links them all and takes the ones it calls.
add_library(zelvo_screen_setups STATIC
  support/screens/account_problem_setup.cpp
  support/screens/account_problem_setup.h
  support/screens/account_setup_screen_setup.cpp
  support/screens/account_setup_screen_setup.h
  support/screens/add_account_setup.cpp
  support/screens/add_account_setup.h
  support/screens/browse_gallery_setup.cpp
  support/screens/browse_gallery_setup.h
  support/screens/channel_panel_gallery_setup.cpp
  support/screens/channel_panel_gallery_setup.h
  support/screens/data_check_setup.cpp
  support/screens/data_check_setup.h
  support/screens/dev_pages_setup.cpp
  support/screens/dev_pages_setup.h
  support/screens/favorites_setup.cpp
  support/screens/favorites_setup.h
  support/screens/guide_grid_setup.cpp
  support/screens/guide_grid_setup.h
  support/screens/guide_setup.cpp
  support/screens/guide_setup.h
  support/screens/home_setup.cpp
  support/screens/home_setup.h
  support/screens/live_preview_setup.cpp
  support/screens/live_preview_setup.h
  support/screens/parental_setup.cpp
  support/screens/parental_setup.h
  support/screens/secrets_file_setup.cpp
  support/screens/secrets_file_setup.h
  support/screens/live_screen_setup.cpp
  support/screens/live_screen_setup.h
  support/screens/movies_setup.cpp
  support/screens/movies_setup.h
  support/screens/onboarding_setup.cpp
  support/screens/onboarding_setup.h
  support/screens/player_screen_setup.cpp
  support/screens/player_screen_setup.h
  support/screens/player_settings_gallery_setup.cpp
  support/screens/player_settings_gallery_setup.h
  support/screens/profiles_setup.cpp
  support/screens/profiles_setup.h
  support/screens/root_view_setup.cpp
  support/screens/root_view_setup.h
  support/screens/series_details_setup.cpp
  support/screens/series_details_setup.h
  support/screens/search_setup.cpp
  support/screens/search_setup.h
  support/screens/series_setup.cpp
  support/screens/series_setup.h
  support/screens/settings_setup.cpp
  support/screens/settings_setup.h
  support/screens/shell_setup.cpp
  support/screens/shell_setup.h
  support/screens/splash_setup.cpp
  support/screens/splash_setup.h
  support/screens/voice_sheet_setup.cpp
  support/screens/voice_sheet_setup.h
  support/screens/test_panel_gallery_setup.cpp
  support/screens/test_panel_gallery_setup.h
  support/specimen/media_gallery_setup.cpp
  support/specimen/media_gallery_setup.h)
target_link_libraries(zelvo_screen_setups PUBLIC zelvo_screen_stage
  PRIVATE zelvo_test_http_server zelvo_test_player_fakes zelvo_test_media GTest::gtest GTest::gmock)
target_include_directories(zelvo_screen_setups PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
zelvo_test_program(zelvo_screen_setups zelvo_app)
zelvo_strict_warnings(zelvo_screen_setups)

# A program of screen tests; every case is its own CTest test. A LAUNCHER, a shell script of tests/
# given the program and its arguments, starts it for listing and for every case. OPENGL_ONLY, a
# GoogleTest filter, names the cases that only the OpenGL scene graph can draw: they are left to
# the program's OpenGL lane (zelvo_add_opengl_lane) and are not tests of their own. A program named
# again gathers the sources of every call, as zelvo_add_gtest's do; only the first call may give a
# launcher or cases of its own.
function(zelvo_add_screen_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "" "LAUNCHER;OPENGL_ONLY" "")
  if(TARGET ${name})
    if(test_LAUNCHER OR test_OPENGL_ONLY)
      message(FATAL_ERROR "${name}: only the call that makes a test program gives its launcher or cases")
    endif()
    zelvo_join_test_program(${name} zelvo_app ${test_UNPARSED_ARGUMENTS})
    return()
  endif()
  add_executable(${name} ${test_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES ZELVO_TEST_LAYER zelvo_app)
  target_link_libraries(${name} PRIVATE zelvo_screen_test zelvo_screen_setups)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  zelvo_test_program(${name} zelvo_app)
  zelvo_strict_warnings(${name})
  if(test_LAUNCHER)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR "bash;${ZELVO_TESTS_DIR}/${test_LAUNCHER}")
  endif()
  set(software_cases "")
  if(test_OPENGL_ONLY)
    set(software_cases TEST_FILTER "-${test_OPENGL_ONLY}")
  endif()
  zelvo_discover_tests(${name} ${software_cases})
endfunction()

zelvo_add_screen_test(screen_stage_tests
  support/screen_stage_test.cpp
  support/specimen/specimen_test.cpp)

# The visual lane: renders the screens of support/screen_catalog.cpp to PNG files under Xvfb
# (scripts/render-screens.sh OUT_DIR). Its test renders the type specimen and checks the pictures.
add_executable(zelvo_render_screens
  support/screen_catalog.cpp
  support/screen_catalog.h
  support/screen_render_main.cpp)
target_link_libraries(zelvo_render_screens PRIVATE zelvo_screen_setups zelvo_test_http_server
  zelvo_test_player_fakes zelvo_test_media)
zelvo_strict_warnings(zelvo_render_screens)

add_executable(zelvo_screen_picture_check support/screen_picture_check.cpp)
target_link_libraries(zelvo_screen_picture_check PRIVATE Qt6::Gui)
zelvo_strict_warnings(zelvo_screen_picture_check)

zelvo_add_xvfb_test(screen_pictures_render_under_xvfb
  "${CMAKE_CURRENT_SOURCE_DIR}/support/screen_render_check.sh"
  $<TARGET_FILE:zelvo_render_screens> $<TARGET_FILE:zelvo_screen_picture_check>)
set_tests_properties(screen_pictures_render_under_xvfb PROPERTIES TIMEOUT 120)
