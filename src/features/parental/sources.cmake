# Parental control: the PIN entry, the gate in front of guarded screens and the parental screen.
zelvo_add_sources(zelvo_app
  SOURCES
    category_group_slice.cpp
    category_group_slice.h
    category_lock_list.cpp
    category_lock_list.h
    channel_picker_model.cpp
    channel_picker_model.h
    parental_lists.cpp
    parental_lists.h
    parental_view_model.cpp
    parental_view_model.h
    pin_entry_model.cpp
    pin_entry_model.h
    pin_gate_model.cpp
    pin_gate_model.h
  QML
    qml/ChannelPicker.qml
    qml/LockedChannelLogo.qml
    qml/ParentalScreen.qml
    qml/PinEntryScreen.qml
    qml/PinEntryView.qml
    qml/PinGate.qml
    qml/PinKey.qml
    qml/ResetPinDialog.qml)

# The tint of a locked channel's logo; read from qrc:/qt/qml/Zelvo/shaders/.
set(zelvo_features_parental_dir "${CMAKE_CURRENT_LIST_DIR}")
qt_add_shaders(zelvo_app "zelvo_parental_shaders"
  PREFIX "/qt/qml/Zelvo"
  BASE "${zelvo_features_parental_dir}"
  FILES "${zelvo_features_parental_dir}/shaders/locked_tint.frag")
