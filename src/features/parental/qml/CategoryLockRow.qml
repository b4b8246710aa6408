import QtQuick
import Zelvo

// A lockable category: its name over its count at the start, and at the end the pill that toggles
// its lock: gold with "Locked" while locked, a faint outline with "Open" while open. It tells when
// the pill takes the keyboard's focus, so that a list can scroll it into view.
Item {
    id: row

    property string name
    property string subtitle
    property bool locked: false

    signal toggle
    signal pillFocused

    implicitHeight: Math.max(56, texts.height + 16)

    Column {
        id: texts

        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space8
        anchors.right: pill.left
        anchors.rightMargin: ZvTheme.space6
        anchors.verticalCenter: parent.verticalCenter

        ZvContentText {
            objectName: "categoryName"
            width: parent.width
            text: row.name
            style: ZvTheme.text.body.withSize(14.5).withWeight(Font.DemiBold)
            maxLines: 1
        }

        ZvLabel {
            width: parent.width
            text: row.subtitle
            style: ZvTheme.text.bodySmall
            color: ZvTheme.textMuted
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    ZvPressable {
        id: pill

        // The icon and the label side by side, 12 in from either end.
        readonly property real sideInset: 12

        objectName: "categoryLockPill"
        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space8
        anchors.verticalCenter: parent.verticalCenter
        width: sideInset + pillIcon.width + ZvTheme.space3 + pillLabel.implicitWidth + sideInset
        height: 34
        button: true
        pressedScale: 0.97
        semanticLabel: L10n.toggleLock + ", " + row.name
        toggled: row.locked
        onTap: row.toggle()
        onActiveFocusChanged: {
            if (activeFocus)
                row.pillFocused();
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: row.locked ? Qt.alpha(ZvTheme.warning, 0.14) : "transparent"
            border.width: 1
            border.color: row.locked ? Qt.alpha(ZvTheme.warning, 0.55) : Qt.alpha(ZvTheme.white, 0.14)

            Behavior on color  {
                ColorAnimation {
                    duration: ZvTheme.durationFast
                }
            }
        }

        ZvFocusRing {
            radius: pill.height / 2
            shown: pill.interaction.focused
        }

        ZvIcon {
            id: pillIcon

            anchors.left: parent.left
            anchors.leftMargin: pill.sideInset
            anchors.verticalCenter: parent.verticalCenter
            icon: row.locked ? ZvIcons.lock : ZvIcons.unlock
            size: 14
            color: row.locked ? ZvTheme.warning : ZvTheme.textSecondary
        }

        ZvLabel {
            id: pillLabel

            anchors.left: pillIcon.right
            anchors.leftMargin: ZvTheme.space3
            anchors.verticalCenter: parent.verticalCenter
            text: row.locked ? L10n.locked : L10n.open
            style: ZvTheme.text.bodySmall.withSize(12).withWeight(800)
            color: row.locked ? ZvTheme.warning : ZvTheme.textSecondary
        }
    }
}
