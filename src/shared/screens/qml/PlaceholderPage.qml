import QtQuick
import Zelvo

// Stands in for a screen still to come: its name and the location it was opened at, centred.
Item {
    id: page

    property string title
    property string location

    objectName: "placeholderPage"

    Column {
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 420)
        spacing: ZvTheme.space4

        ZvLabel {
            objectName: "placeholderTitle"
            width: parent.width
            text: page.title
            style: ZvTheme.text.headlineSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        ZvLabel {
            objectName: "placeholderLocation"
            width: parent.width
            text: page.location
            style: ZvTheme.text.caption
            readingDirection: Qt.LeftToRight
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
    }
}
