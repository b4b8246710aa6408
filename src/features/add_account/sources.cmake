# The add account screen: its view-model and its view.
zelvo_add_sources(zelvo_app
  SOURCES
    account_form.cpp
    account_form.h
    add_account_view_model.cpp
    add_account_view_model.h
  QML
    qml/AddAccountFileButton.qml
    qml/AddAccountGuideCard.qml
    qml/AddAccountScreen.qml
    qml/ConnectFailureSheet.qml)
# The connection-test panel floated over the form while a test is shown.
include("${CMAKE_CURRENT_LIST_DIR}/connection_test_panel.cmake")
