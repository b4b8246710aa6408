import QtQuick
import Zelvo

// A pill-shaped search field: a search glyph, the input and one trailing button, the clear
// button while it holds text (which empties it and reports the empty text through `changed`),
// else the voice button where something handles `voice`.
//
//   ZvSearchField {
//       width: parent.width
//       hint: L10n.searchChannelsMoviesSeries
//       onChanged: text => search.setQuery(text)
//       onVoice: search.listen()
//   }
//
// It is active (accent border and glow, light glyph) while focused and writable; a `readOnly`
// field is never active and never offers to clear, and reports taps through `tap`. Assistive
// technology reads a writable field as its input, named by the hint, and a `readOnly` one (an
// entry that opens a page) as a button of that name whose press taps it.
ZvSearchFieldBase {
    id: root

    property string hint
    property alias text: editor.text
    property bool readOnly: false
    property bool autofocus: false

    // The text input itself: for focus, selection and the cursor.
    readonly property alias input: editor
    readonly property bool active: (editor.activeFocus || editor.menu !== null) && !readOnly

    // The user changed the text, or cleared it.
    signal changed(string text)
    signal submitted(string text)
    signal tap

    implicitWidth: 320
    implicitHeight: 50
    opacity: enabled ? 1 : ZvTheme.disabledOpacity
    Accessible.ignored: !readOnly
    Accessible.role: Accessible.Button
    Accessible.name: hint
    Accessible.onPressAction: root.tap()

    Component.onCompleted: {
        if (autofocus)
            editor.forceActiveFocus();
    }

    ZvShadow {
        anchors.fill: box
        radius: box.radius
        spread: 4
        color: box.glow
    }

    Rectangle {
        id: box

        property color glow: ZvFieldLook.searchFieldGlow(root.active)

        objectName: "searchBox"
        anchors.fill: parent
        radius: height / 2
        color: ZvTheme.fieldFill
        border.width: 1
        border.color: ZvFieldLook.searchFieldBorder(root.active)

        Behavior on border.color {
            ColorAnimation {
                duration: ZvTheme.durationFast
            }
        }

        Behavior on glow {
            ColorAnimation {
                duration: ZvTheme.durationFast
            }
        }

        Row {
            id: row

            anchors.fill: parent
            anchors.leftMargin: ZvTheme.space8
            anchors.rightMargin: ZvTheme.searchFieldEndPadding
            spacing: ZvTheme.space5

            ZvIcon {
                id: glyph

                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.search
                size: 18
                color: root.active ? ZvTheme.textPrimary : ZvTheme.textMuted
            }

            Item {
                width: row.width - glyph.width - row.spacing - (clear.visible || voice.visible ? 36 + row.spacing : 0)
                height: row.height

                ZvLabel {
                    objectName: "searchHint"
                    anchors.baseline: editor.baseline
                    width: parent.width
                    visible: editor.text.length === 0 && editor.preeditText.length === 0
                    text: root.hint
                    style: ZvTheme.text.titleSmall.withWeight(600).withColor(ZvTheme.textMuted)
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }

                ZvFieldInput {
                    id: editor

                    objectName: "searchInput"
                    anchors.fill: parent
                    readOnly: root.readOnly
                    EnterKey.type: Qt.EnterKeySearch
                    onTextEdited: root.changed(text)
                    onAccepted: root.submitted(text)
                    Accessible.ignored: root.readOnly
                    Accessible.role: Accessible.EditableText
                    Accessible.name: root.hint

                    TapHandler {
                        onTapped: root.tap()
                    }
                }
            }

            ZvIconButton {
                id: clear

                objectName: "clearButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: editor.text.length > 0 && !root.readOnly
                icon: ZvIcons.close
                semanticLabel: L10n.clear
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                circular: true
                boxSize: 36
                iconSize: 18
                iconColor: ZvTheme.textSecondary
                onTap: {
                    editor.clear();
                    root.changed("");
                }
            }

            ZvIconButton {
                id: voice

                objectName: "voiceButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: !clear.visible && root.voiceOffered
                icon: ZvIcons.mic
                semanticLabel: L10n.voiceSearch
                variant: ZvIconButtonVariant.Soft
                size: ZvIconButtonSize.Md
                circular: true
                boxSize: 36
                onTap: root.voice()
            }
        }
    }
}
