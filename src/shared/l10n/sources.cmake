# Localisation: the message interface generated from the catalogue in messages/, plural rules,
# the interface language, text direction and the QML singleton L10n.

file(GLOB zelvo_l10n_catalog CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/messages/*.json")
set(zelvo_l10n_generated_dir "${CMAKE_CURRENT_BINARY_DIR}/generated/shared/l10n")
set(zelvo_l10n_generated
  "${zelvo_l10n_generated_dir}/app_localizations.cpp"
  "${zelvo_l10n_generated_dir}/app_localizations.h"
  "${zelvo_l10n_generated_dir}/l10n.cpp"
  "${zelvo_l10n_generated_dir}/l10n.h")
add_custom_command(
  OUTPUT ${zelvo_l10n_generated}
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/generate_localizations.py"
    --messages "${CMAKE_CURRENT_LIST_DIR}/messages" --output "${zelvo_l10n_generated_dir}"
  DEPENDS "${CMAKE_CURRENT_LIST_DIR}/generate_localizations.py" ${zelvo_l10n_catalog}
  COMMENT "Generating the localisations from the message catalogue"
  VERBATIM)

zelvo_add_sources(zelvo_app
  SOURCES
    app_locale.cpp
    app_locale.h
    content_text_layout.cpp
    content_text_layout.h
    language_code.h
    l10n_base.cpp
    l10n_base.h
    l10n_providers.h
    message_text.cpp
    message_text.h
    plural_rules.cpp
    plural_rules.h
    system_locale.h
    text_direction.cpp
    text_direction.h
    ${zelvo_l10n_generated}
  QML
    qml/ZvContentText.qml
    qml/ZvLocaleFrame.qml)
# The registration includes the generated singleton's header by its bare name too.
zelvo_registration_includes(zelvo_app "${zelvo_l10n_generated_dir}")
