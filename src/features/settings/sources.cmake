# The settings screen: its view-model, the texts and sections of its rows, its option sheets, the
# account and storage cards, and the program's version as the build states it.
zelvo_add_sources(zelvo_app
  SOURCES
    account_card_state.cpp
    account_card_state.h
    app_version.cpp
    app_version.h
    settings_account_card_model.cpp
    settings_account_card_model.h
    settings_search.cpp
    settings_search.h
    settings_sections.cpp
    settings_sections.h
    settings_storage.cpp
    settings_storage.h
    settings_texts.cpp
    settings_texts.h
    settings_view_model.cpp
    settings_view_model.h
    storage_bar.cpp
    storage_bar.h
  QML
    qml/SettingsAccountCard.qml
    qml/SettingsAudioSheet.qml
    qml/SettingsHeader.qml
    qml/SettingsPickSheet.qml
    qml/SettingsScreen.qml
    qml/SettingsSection.qml
    qml/SettingsSourcesSheet.qml
    qml/SettingsStorageCard.qml
    qml/SettingsSubtitleSheet.qml
    qml/SettingsThemeBlock.qml)

# The build number is handed in when the program is packaged; a build of our own is build 1.
set(ZELVO_BUILD_NUMBER "1" CACHE STRING "The build number the about rows show")
set_property(SOURCE "${CMAKE_CURRENT_LIST_DIR}/app_version.cpp" APPEND PROPERTY COMPILE_DEFINITIONS
  "ZELVO_VERSION_TEXT=\"${PROJECT_VERSION}\"" "ZELVO_BUILD_NUMBER=\"${ZELVO_BUILD_NUMBER}\"")
