# Text fields and their text menu.
zelvo_add_sources(zelvo_app
  SOURCES
    field_look.cpp
    field_look.h
    search_field.cpp
    search_field.h
    text_input_accessible.cpp
    text_input_accessible.h
    text_menu.cpp
    text_menu.h
  QML
    qml/ZvFieldInput.qml
    qml/ZvSearchField.qml
    qml/ZvTextField.qml
    qml/ZvTextMenu.qml)

