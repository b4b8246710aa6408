import QtQuick
import Zelvo

// A labelled single-line text field: the label, the field's box and a note or error line below.
//
//   ZvTextField {
//       width: parent.width
//       label: L10n.password
//       obscure: true
//       ltr: true
//       status: failed ? ZvFieldStatus.Error : ZvFieldStatus.None
//       message: failed ? L10n.passwordMismatch : ""
//       onSubmitted: text => form.connect()
//   }
//
// The box's border and glow follow the status and focus (ZvFieldLook.textFieldOutline) over
// 140 ms. A password field (`obscure`) starts with its text hidden as "•" and a button that shows
// and hides it; hidden text is never cut or copied. An `ltr` field (addresses, user names) reads
// left to right and stays left-aligned in a mirrored layout. Neither kind is predicted by an input
// method. Assistive technology reads the input by the label.
Item {
    id: root

    property string label
    property string hint
    property alias text: editor.text
    // A ZvIcons glyph before the input, or -1 for none.
    property int icon: -1
    property int status: ZvFieldStatus.None
    property string message
    property bool obscure: false
    property bool ltr: false
    // Input-method hints for the kind of text (Qt.ImhUrlCharactersOnly, Qt.ImhDigitsOnly, ...).
    property int inputHints: Qt.ImhNone
    // The label of the keyboard's action key (Qt.EnterKeyNext, Qt.EnterKeyGo, ...).
    property int enterKeyType: Qt.EnterKeyDefault
    property bool autofocus: false

    // The text input itself: for focus, selection and the cursor.
    readonly property alias input: editor
    // Focused, or showing its text menu.
    readonly property bool focused: editor.activeFocus || editor.menu !== null
    // Whether the text shows as dots: from `obscure` at first, then flipped by the toggle.
    readonly property alias textHidden: editor.hidden

    // Enter or Return in the input.
    signal submitted(string text)

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    opacity: enabled ? 1 : ZvTheme.disabledOpacity

    Component.onCompleted: {
        editor.hidden = obscure;
        if (autofocus)
            editor.forceActiveFocus();
    }

    Column {
        id: column

        width: root.width
        spacing: ZvTheme.fieldLabelSpacing

        ZvLabel {
            objectName: "fieldLabel"
            width: parent.width
            visible: root.label.length > 0
            text: root.label
            style: ZvTheme.text.bodySmall.withWeight(700)
            color: ZvTheme.textSecondary
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Item {
            width: parent.width
            height: 54

            ZvShadow {
                anchors.fill: box
                radius: box.radius
                spread: 4
                color: box.glow
            }

            Rectangle {
                id: box

                property color glow: ZvFieldLook.textFieldGlow(root.status, root.focused)

                objectName: "fieldBox"
                anchors.fill: parent
                radius: ZvTheme.inputRadius
                color: ZvTheme.fieldFill
                border.width: ZvTheme.inputBorderWidth
                border.color: ZvFieldLook.textFieldBorder(root.status, root.focused)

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
                    anchors.leftMargin: ZvTheme.inputPaddingHorizontal
                    anchors.rightMargin: root.obscure ? ZvTheme.space3 : ZvTheme.inputPaddingHorizontal
                    spacing: ZvTheme.space5

                    ZvIcon {
                        id: leading

                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.icon >= 0
                        icon: Math.max(root.icon, 0)
                        size: 18
                        color: root.focused ? ZvTheme.accent : ZvTheme.textMuted
                    }

                    Item {
                        width: row.width - (leading.visible ? leading.width + row.spacing : 0) - (trailing.visible ? trailing.width + row.spacing : 0)
                        height: row.height

                        ZvLabel {
                            objectName: "fieldHint"
                            anchors.baseline: editor.baseline
                            width: parent.width
                            visible: editor.text.length === 0 && editor.preeditText.length === 0
                            text: root.hint
                            style: ZvTheme.inputHintStyle
                            readingDirection: root.ltr ? Qt.LeftToRight : (LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight)
                            horizontalAlignment: root.ltr && LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }

                        ZvFieldInput {
                            id: editor

                            objectName: "fieldInput"
                            anchors.fill: parent
                            leftToRight: root.ltr
                            inputMethodHints: ZvFieldLook.inputHints(root.obscure, root.ltr) | root.inputHints
                            EnterKey.type: root.enterKeyType
                            onAccepted: root.submitted(text)
                            // Qt's TextInput hands a text set from code, and the text it replaces,
                            // to the nearest object whose Accessible role is editable text, in the
                            // clear whatever the echo mode. A password input names no role, so
                            // nothing is handed on; its accessible still reads as editable text.
                            Accessible.role: root.obscure ? Accessible.NoRole : Accessible.EditableText
                            Accessible.name: root.label
                            Accessible.description: root.hint
                        }
                    }

                    Item {
                        id: trailing

                        // Read from the conditions, not from the children's visibility, which is
                        // false while this slot itself is hidden.
                        readonly property bool showsToggle: root.obscure
                        readonly property bool showsCheck: !root.obscure && root.status === ZvFieldStatus.Valid

                        width: showsToggle ? toggle.width : check.width
                        height: row.height
                        visible: showsToggle || showsCheck

                        ZvIconButton {
                            id: toggle

                            objectName: "passwordToggle"
                            anchors.centerIn: parent
                            visible: trailing.showsToggle
                            variant: ZvIconButtonVariant.Plain
                            size: ZvIconButtonSize.Md
                            boxSize: 40
                            iconSize: 18
                            iconColor: ZvTheme.textMuted
                            icon: editor.hidden ? ZvIcons.eye : ZvIcons.eyeOff
                            semanticLabel: editor.hidden ? L10n.showPassword : L10n.hidePassword
                            onTap: editor.hidden = !editor.hidden
                        }

                        ZvIcon {
                            id: check

                            objectName: "validCheck"
                            anchors.centerIn: parent
                            visible: trailing.showsCheck
                            icon: ZvIcons.check
                            size: 18
                            color: ZvTheme.success
                        }
                    }
                }
            }
        }

        ZvLabel {
            objectName: "fieldMessage"
            width: parent.width
            visible: root.message.length > 0
            text: root.message
            style: ZvTheme.text.bodySmall.withSize(12)
            color: root.status === ZvFieldStatus.Error ? ZvTheme.errorLight : ZvTheme.textMuted
            wrapMode: Text.Wrap
        }
    }
}
