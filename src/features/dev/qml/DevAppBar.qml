import QtQuick
import Zelvo

// The app bar of the developer pages, 56 high: the back button at the start, the title, and at
// the end the page's `actions`, the language switch and an 8-wide gap.
Item {
    id: root

    property string title
    default property alias actions: actionRow.data
    // Narrow windows take a smaller title, on two lines where one is not enough beside the actions.
    readonly property bool narrow: width < 600

    signal back

    implicitHeight: 56

    ZvIconButton {
        id: backButton

        objectName: "devBack"
        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space2
        anchors.verticalCenter: parent.verticalCenter
        icon: ZvIcons.back
        semanticLabel: L10n.back
        variant: ZvIconButtonVariant.Plain
        size: ZvIconButtonSize.Md
        onTap: root.back()
    }

    ZvLabel {
        objectName: "devTitle"
        anchors.left: backButton.right
        anchors.leftMargin: ZvTheme.space4
        anchors.right: trailing.left
        anchors.rightMargin: ZvTheme.space4
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        style: root.narrow ? ZvTheme.text.title : ZvTheme.appBarTitleStyle
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }

    Row {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Row {
            id: actionRow

            anchors.verticalCenter: parent.verticalCenter
        }

        DevLocaleToggle {
            anchors.verticalCenter: parent.verticalCenter
            padding: root.narrow ? ZvTheme.space3 : ZvTheme.space6
        }
    }
}
