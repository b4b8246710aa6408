import QtQuick
import Zelvo

// The player's level pill (volume, brightness): a tall frosted pill with the icon, a vertical
// track filled from the bottom to `level` (0..1) in `fill`, and the level as a whole percentage
// number. Assistive technology reads `label` and the same number.
VideoGlass {
    id: root

    required property int icon
    property real level: 0
    property color fill: ZvTheme.accent
    property string label

    readonly property string value: String(Math.round(level * 100))

    implicitWidth: 44
    implicitHeight: 150
    radius: ZvTheme.radius12

    Accessible.role: Accessible.ProgressBar
    Accessible.name: label
    // Qt gives a value only to sliders, spin boxes, dials and scroll bars: the number is said as
    // the description.
    Accessible.description: value

    Column {
        anchors.fill: parent
        anchors.topMargin: ZvTheme.space6
        anchors.bottomMargin: ZvTheme.space6
        spacing: ZvTheme.space5

        ZvIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icon
            size: 18
            color: ZvTheme.textPrimary
        }

        Rectangle {
            id: track

            objectName: "levelTrack"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4
            height: parent.height - 18 - number.height - 2 * parent.spacing
            radius: ZvTheme.radius3
            color: Qt.alpha(ZvTheme.white, 0.2)

            Rectangle {
                objectName: "levelFill"
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * Math.max(0, Math.min(1, root.level))
                radius: ZvTheme.radius3
                color: root.fill
            }
        }

        ZvLabel {
            id: number

            objectName: "levelNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            style: ZvTheme.typographyEn.numeric.withSize(10).withColor(ZvTheme.textPrimary)
            readingDirection: Qt.LeftToRight
            text: root.value
        }
    }
}
