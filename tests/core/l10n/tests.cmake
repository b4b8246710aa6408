# Test programs of src/core/l10n.
zelvo_add_gtest(core_l10n_tests
  core/l10n/app_locale_test.cpp
  core/l10n/app_localizations_test.cpp
  core/l10n/fixed_system_locale.h
  core/l10n/text_direction_test.cpp)

# The catalogue generator refuses faulty catalogues with a clear reason.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME l10n_generator_tests
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/core/l10n/generator_test.py"
    "${PROJECT_SOURCE_DIR}/src/core/l10n/generate_localizations.py")

if(ZELVO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS QuickTest)
  # Qt Quick tests of the localisation items, run offscreen.
  add_executable(l10n_quick_tests core/l10n/quick_test_main.cpp)
  target_link_libraries(l10n_quick_tests PRIVATE zelvo_app Qt6::QuickTest)
  target_include_directories(l10n_quick_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(l10n_quick_tests PRIVATE
    QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/core/l10n/qml")
  zelvo_strict_warnings(l10n_quick_tests)
  add_test(NAME l10n_quick_tests COMMAND l10n_quick_tests)
  set_tests_properties(l10n_quick_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
