# The tests of src/shared/l10n.
zelvo_add_gtest(shared_tests
  shared/l10n/app_locale_test.cpp
  shared/l10n/app_localizations_test.cpp
  shared/l10n/fixed_system_locale.h
  shared/l10n/text_direction_test.cpp)

# The catalogue generator refuses faulty catalogues with a clear reason.
add_test(NAME l10n_generator_tests
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/shared/l10n/generator_test.py"
    "${PROJECT_SOURCE_DIR}/src/shared/l10n/generate_localizations.py")

if(ZELVO_GUI)
  # Qt Quick tests of the localisation items.
  zelvo_add_quick_test(l10n_quick_tests "${CMAKE_CURRENT_SOURCE_DIR}/shared/l10n/qml")
endif()
