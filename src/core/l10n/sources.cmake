# Localisation: the message interface generated from the catalogue in messages/, plural rules,
# the interface language, text direction and the QML singleton L10n.

file(GLOB zelvo_l10n_catalogue CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/messages/*.json")
set(zelvo_l10n_generated_dir "${CMAKE_CURRENT_BINARY_DIR}/generated/core/l10n")
set(zelvo_l10n_generated
  "${zelvo_l10n_generated_dir}/app_localizations.cpp"
  "${zelvo_l10n_generated_dir}/app_localizations.h"
  "${zelvo_l10n_generated_dir}/l10n.cpp"
  "${zelvo_l10n_generated_dir}/l10n.h")
add_custom_command(
  OUTPUT ${zelvo_l10n_generated}
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/generate_localizations.py"
    --messages "${CMAKE_CURRENT_LIST_DIR}/messages" --output "${zelvo_l10n_generated_dir}"
  DEPENDS "${CMAKE_CURRENT_LIST_DIR}/generate_localizations.py" ${zelvo_l10n_catalogue}
  COMMENT "Generating the localisations from the message catalogue"
  VERBATIM)

set(zelvo_l10n_sources
  core/l10n/app_locale.cpp
  core/l10n/app_locale.h
  core/l10n/content_text_layout.cpp
  core/l10n/content_text_layout.h
  core/l10n/language_code.h
  core/l10n/l10n_base.cpp
  core/l10n/l10n_base.h
  core/l10n/l10n_providers.h
  core/l10n/message_text.cpp
  core/l10n/message_text.h
  core/l10n/plural_rules.cpp
  core/l10n/plural_rules.h
  core/l10n/system_locale.h
  core/l10n/text_direction.cpp
  core/l10n/text_direction.h)
target_sources(zelvo_app PRIVATE ${zelvo_l10n_sources} ${zelvo_l10n_generated})
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${CMAKE_CURRENT_LIST_DIR}" "${zelvo_l10n_generated_dir}")

set_source_files_properties(core/l10n/qml/ZvContentText.qml PROPERTIES
  QT_RESOURCE_ALIAS ZvContentText.qml)
set_source_files_properties(core/l10n/qml/ZvLocaleFrame.qml PROPERTIES
  QT_RESOURCE_ALIAS ZvLocaleFrame.qml)
qt_target_qml_sources(zelvo_app QML_FILES
  core/l10n/qml/ZvContentText.qml
  core/l10n/qml/ZvLocaleFrame.qml)
