import QtQuick
import Zelvo

// A light frosted pill, 40 high: an icon in `tint` and a short label, 8 apart.
ZvGlass {
    id: chip

    required property int icon
    required property color tint
    required property string label

    width: row.implicitWidth + 28
    height: 40
    radius: ZvTheme.radius11
    light: true

    Row {
        id: row

        anchors.centerIn: parent
        spacing: ZvTheme.space4

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: chip.icon
            size: 18
            color: chip.tint
        }

        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            style: ZvTheme.text.titleSmall.withSize(13).withWeight(800)
        }
    }
}
