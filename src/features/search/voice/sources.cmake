# The voice search sheet: speaking a search, over the process's speech recogniser.
zelvo_add_sources(zelvo_app
  SOURCES
    voice_orb.cpp
    voice_orb.h
    voice_search.cpp
    voice_search.h
    voice_sheet_model.cpp
    voice_sheet_model.h
  QML
    qml/VoiceOrbView.qml
    qml/VoiceSheet.qml)
