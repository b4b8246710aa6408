import QtQuick
import Zelvo

// The header of a content rail: the `leading` view and the title at the start, read as a heading,
// and, when `actionLabel` is given, the label with a chevron at the end, which emits actionTap.
//
//   ZvSectionHeader { title: L10n.continueWatching; actionLabel: L10n.seeAll; onActionTap: open() }
Item {
    id: root

    property string title
    // A Component shown before the title, or null.
    property Component leading: null
    property string actionLabel
    property real horizontalPadding: 0
    property real verticalPadding: 0

    signal actionTap

    implicitWidth: heading.implicitWidth + action.width + 2 * horizontalPadding
    implicitHeight: Math.max(heading.height, action.visible ? action.height : 0) + 2 * verticalPadding

    Item {
        id: heading

        objectName: "sectionHeading"
        anchors.left: parent.left
        anchors.leftMargin: root.horizontalPadding
        anchors.right: action.visible ? action.left : parent.right
        anchors.rightMargin: action.visible ? 0 : root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: leadingHolder.width + (leadingHolder.width > 0 ? 10 : 0) + titleLabel.implicitWidth
        height: Math.max(leadingHolder.height, titleLabel.height)

        Accessible.role: Accessible.Heading
        Accessible.name: root.title

        Loader {
            id: leadingHolder

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.leading
        }

        ZvContentText {
            id: titleLabel

            objectName: "sectionTitle"
            anchors.left: leadingHolder.right
            anchors.leftMargin: leadingHolder.width > 0 ? ZvTheme.space5 : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            style: ZvTheme.text.title
            maxLines: 1
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }

    ZvPressable {
        id: action

        objectName: "sectionAction"
        anchors.right: parent.right
        anchors.rightMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.actionLabel.length > 0
        width: actionRow.width
        height: Math.max(44, actionRow.height)
        pressedScale: ZvTheme.buttonPressedScale
        button: true
        semanticLabel: root.actionLabel
        onTap: root.actionTap()

        Row {
            id: actionRow

            anchors.verticalCenter: parent.verticalCenter
            spacing: ZvTheme.space1

            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.actionLabel
                style: ZvTheme.text.bodySmall.withWeight(700).withColor(ZvTheme.textSecondary)
                Accessible.ignored: true
            }

            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.chevR
                size: 14
                color: ZvTheme.textSecondary
            }
        }
    }
}
