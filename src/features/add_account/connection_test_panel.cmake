# The connection-test panel: its model, the pure texts and figures it shows, and its view.
zelvo_add_sources(zelvo_app
  SOURCES
    connection_test_panel_content.cpp
    connection_test_panel_content.h
    connection_test_panel_model.cpp
    connection_test_panel_model.h
  QML
    qml/ConnectionTestPanel.qml
    qml/TestPanelStatusDot.qml
    qml/TestPanelStepRow.qml)
