import QtQuick
import Zelvo

// One row of the settings panel's audio and quality lists: a radio mark, the label, an optional
// detail and an optional badge, filled with the accent's tint when selected.
//
//   PlayerSettingsOption {
//       label: "English"; detail: "5.1 Surround"; selected: true
//       onTap: panel.chooseAudio(0)
//   }
ZvPressable {
    id: root

    property string label
    property string detail
    property string badge

    readonly property color accent: ZvTheme.accent

    implicitHeight: 42
    pressedScale: 0.97
    button: true
    dimWhenDisabled: false
    selected: false
    semanticLabel: label

    ZvFocusRing {
        radius: ZvTheme.radius7
        shown: root.interaction.focused
    }

    Rectangle {
        objectName: "optionFill"
        anchors.fill: parent
        radius: ZvTheme.radius7
        color: root.selected ? ZvTheme.optionSelectedFill : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.durationFast
            }
        }
    }

    Row {
        id: parts

        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space6
        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space6
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.space5

        Rectangle {
            objectName: "radioMark"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: root.selected ? root.accent : Qt.alpha(ZvTheme.white, 0.3)

            Rectangle {
                anchors.fill: parent
                anchors.margins: ZvTheme.radioMarkInset
                radius: width / 2
                color: root.accent
                visible: root.selected
            }
        }

        ZvLabel {
            id: labelText

            objectName: "optionLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parts.width - 18 - parts.spacing - (detailText.visible ? detailText.width + parts.spacing : 0) - (badgeItem.visible ? badgeItem.width + parts.spacing : 0))
            text: root.label
            style: ZvTheme.text.bodySmall.withSize(13).withWeight(700)
            color: root.selected ? ZvTheme.textPrimary : ZvTheme.optionLabel
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        ZvLabel {
            id: detailText

            objectName: "optionDetail"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.detail.length > 0
            text: root.detail
            style: ZvTheme.text.caption
            maximumLineCount: 1
        }

        ZvBadge {
            id: badgeItem

            objectName: "optionBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.badge.length > 0
            label: root.badge
            tone: ZvBadgeTone.uhd
            dense: true
        }
    }
}
