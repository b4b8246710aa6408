import QtQuick
import QtQuick.Layouts
import Zelvo

// A snack message card: the icon, the message and, when it has a label, an action, in one of four
// tones.
//
//   ZvSnack {
//       icon: ZvIcons.heart
//       message: L10n.removedFromFavorites
//       tone: ZvSnackTone.info
//       actionLabel: L10n.undo
//       actionEnabled: true
//       onActionTriggered: favorites.undo()
//   }
//
// At least 52 high; 16 of padding at the start, 10 above and below, and at the end 10 with an
// action or 16 without; the message wraps. The action shrinks to 0.97 while pressed; unless
// `actionEnabled` it is dimmed to 0.4 and inert. Snacks are shown with ZvSnackHost.showZvSnack,
// which puts this card in ZvSnackLayer. Assistive technology meets the card as an alert holding
// the message and the action button.
Item {
    id: root

    property string message
    property int tone: ZvSnackTone.neutral
    // One of ZvIcons.
    required property int icon
    // The icon's colour; the tone's glyph colour while not set.
    property color iconColor
    // No action without a label.
    property string actionLabel
    property bool actionEnabled: false

    readonly property bool hasAction: actionLabel.length > 0
    // A border is drawn inside the card and pads its content by its width.
    readonly property real inset: ZvSnackTone.hasBorder(tone) ? 1 : 0

    signal actionTriggered

    implicitWidth: row.implicitWidth + row.anchors.leftMargin + row.anchors.rightMargin
    implicitHeight: Math.max(52, row.implicitHeight + 2 * (10 + inset))

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    ZvShadow {
        anchors.fill: parent
        radius: ZvTheme.snackRadius
        color: ZvTheme.snackShadow
        offsetY: 16
        blur: 40
    }

    Rectangle {
        objectName: "snackBackground"
        anchors.fill: parent
        radius: ZvTheme.snackRadius
        color: ZvSnackTone.background(root.tone)
        border.width: root.inset
        border.color: ZvSnackTone.borderColor(root.tone)
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: ZvTheme.space8 + root.inset
        anchors.rightMargin: (root.hasAction ? ZvTheme.space5 : ZvTheme.space8) + root.inset
        anchors.topMargin: ZvTheme.space5 + root.inset
        anchors.bottomMargin: ZvTheme.space5 + root.inset
        spacing: ZvTheme.space6

        ZvIcon {
            objectName: "snackIcon"
            icon: root.icon
            size: 20
            color: ZvSnackTone.glyphColor(root.tone, root.iconColor)
        }

        ZvLabel {
            objectName: "snackMessage"
            Layout.fillWidth: true
            text: root.message
            style: ZvSnackTone.messageStyle(ZvTheme.text, root.tone)
            wrapMode: Text.Wrap
        }

        ZvPressable {
            id: action

            objectName: "snackAction"
            visible: root.hasAction
            enabled: root.actionEnabled
            pressedScale: ZvTheme.buttonPressedScale
            button: true
            semanticLabel: root.actionLabel
            implicitWidth: look.implicitWidth
            implicitHeight: look.implicitHeight
            onTap: root.actionTriggered()

            ZvSnackActionLook {
                id: look

                anchors.fill: parent
                label: root.actionLabel
                tone: root.tone
                interaction: action.interaction
            }
        }
    }
}
