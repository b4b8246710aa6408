import QtQuick
import QtQuick.Window
import Zelvo

// The title row of a browsing screen: the title at the start, read as a heading, and the
// `actions` (icon buttons, a ViewToggle) at the end, 4 apart. 48 high below the window's top safe
// inset plus 10; the start inset is 20 in compact windows and 32 otherwise, the end inset 8 less.
//
//   ScreenHeader { width: parent.width; title: L10n.movies; actions: [ViewToggle { … }] }
Item {
    id: root

    property string title
    property alias actions: actionRow.data
    property real topSafeInset: 0
    readonly property real startInset: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact ? 20 : 32

    implicitHeight: topSafeInset + 10 + 48

    ZvLabel {
        objectName: "screenTitle"
        anchors.left: parent.left
        anchors.leftMargin: root.startInset
        anchors.right: actionRow.left
        anchors.rightMargin: ZvTheme.space4
        anchors.verticalCenter: actionRow.verticalCenter
        text: root.title
        style: ZvTheme.text.headlineSmall.withSize(28)
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    Row {
        id: actionRow

        objectName: "screenActions"
        anchors.right: parent.right
        anchors.rightMargin: root.startInset - ZvTheme.space4
        y: root.topSafeInset + 10 + (48 - height) / 2
        height: childrenRect.height
        spacing: ZvTheme.space2
    }
}
