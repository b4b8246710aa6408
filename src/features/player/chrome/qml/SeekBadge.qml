import QtQuick
import Zelvo

// The badge of a keyboard or double-tap seek: a faint white disc with the forward or rewind icon
// over "+10 s" or "−20 s", written left to right in either language. It only shows the pair it
// is given; the screen counts the seconds.
Rectangle {
    id: root

    property bool forward: true
    property int seconds: 10

    readonly property string text: forward ? L10n.plusSeconds(seconds) : L10n.minusSeconds(seconds)

    implicitWidth: 96
    implicitHeight: 96
    radius: width / 2
    color: Qt.alpha(ZvTheme.white, 0.2)

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Column {
        anchors.centerIn: parent
        spacing: ZvTheme.space2

        ZvIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.forward ? ZvIcons.fwd : ZvIcons.rew
            size: 28
            color: ZvTheme.white
        }

        ZvLabel {
            objectName: "seekBadgeText"
            anchors.horizontalCenter: parent.horizontalCenter
            style: ZvTheme.typographyEn.numeric.withSize(12).withWeight(700).withColor(ZvTheme.white)
            readingDirection: Qt.LeftToRight
            text: root.text
        }
    }
}
