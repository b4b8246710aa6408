import QtQuick
import Zelvo

// One entry of the wide live screen's category column, 46 high: its icon, its label on one line
// and its channel count at reduced emphasis. The current entry is tinted with the accent; the
// "Locked" entry's icon and label are always in the warning colour. Colours change over 240 ms.
ZvPressable {
    id: root

    property string label
    property string countText
    property int icon: ZvIcons.series
    property bool current: false
    property bool warning: false

    readonly property color tint: warning ? ZvTheme.warning : current ? ZvTheme.accent : ZvTheme.textSecondary
    readonly property color labelColor: warning ? ZvTheme.warning : current ? ZvTheme.textPrimary : ZvTheme.textSecondary

    implicitHeight: 46
    pressedScale: 0.985
    button: true
    dimWhenDisabled: false
    selected: current
    semanticLabel: label + " " + countText

    Rectangle {
        objectName: "categoryRowBox"
        anchors.fill: parent
        radius: ZvTheme.radius8
        color: root.current ? Qt.alpha(ZvTheme.accent, 0.14)
                            : root.interaction.hovered || root.interaction.focused ? ZvTheme.cardFill : "transparent"

        Behavior on color {
            enabled: !ZvTheme.reduceMotion

            ColorAnimation {
                duration: ZvTheme.durationMedium
            }
        }
    }

    ZvFocusRing {
        radius: ZvTheme.radius8
        shown: root.interaction.focused
    }

    ZvIcon {
        id: glyph

        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space7
        anchors.verticalCenter: parent.verticalCenter
        icon: root.icon
        size: 18
        color: root.tint

        Behavior on color {
            enabled: !ZvTheme.reduceMotion

            ColorAnimation {
                duration: ZvTheme.durationMedium
            }
        }
    }

    ZvContentText {
        objectName: "categoryRowLabel"
        anchors.left: glyph.right
        anchors.leftMargin: ZvTheme.space6
        anchors.right: count.left
        anchors.rightMargin: ZvTheme.space4
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        style: ZvTheme.text.titleSmall.withSize(14).withColor(root.labelColor)
        maxLines: 1
        Accessible.ignored: true
    }

    ZvLabel {
        id: count

        objectName: "categoryRowCount"
        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space7
        anchors.verticalCenter: parent.verticalCenter
        text: root.countText
        style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textMuted)
        readingDirection: Qt.LeftToRight
        Accessible.ignored: true
    }
}
