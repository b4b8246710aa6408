# The account setup screen: its view-model and its view.
zelvo_add_sources(zelvo_app
  SOURCES
    account_setup_content.cpp
    account_setup_content.h
    account_setup_decision.cpp
    account_setup_decision.h
    account_setup_view_model.cpp
    account_setup_view_model.h
    setup_section_line.cpp
    setup_section_line.h
    setup_stats.cpp
    setup_stats.h
  QML
    qml/AccountSetupScreen.qml)
