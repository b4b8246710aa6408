import QtQuick
import Zelvo

// The short schedule of a channel (a Channel row): the programme before the one on air, that one
// and the next two, each a row of its time range (left to right), its title and where it stands
// ("Ended", "Now", "Next", "Later"); the row on air is tinted with the accent. Nothing, and no
// height, while the channel has no programmes.
//
//   LiveSchedule { width: pane.width; channel: selected }
Rectangle {
    id: root

    property var channel

    implicitHeight: schedule.rows.length > 0 ? rows.implicitHeight + 12 : 0
    visible: schedule.rows.length > 0
    radius: ZvTheme.radius11
    color: ZvTheme.cardFill
    border.width: 1
    border.color: ZvTheme.outlineVariant

    LiveScheduleModel {
        id: schedule

        objectName: "liveScheduleModel"
        channel: root.channel
    }

    Column {
        id: rows

        x: 6
        y: 6
        width: root.width - 12
        spacing: ZvTheme.space2

        Repeater {
            model: schedule.rows

            delegate: Rectangle {
                id: row

                required property var modelData
                required property int index

                objectName: "scheduleRow" + index
                width: rows.width
                height: 48
                radius: ZvTheme.radius8
                color: modelData.onAir ? Qt.alpha(ZvTheme.accent, 0.12) : "transparent"
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.label + ", " + modelData.title + ", " + modelData.range

                ZvLabel {
                    id: range

                    objectName: "scheduleRange"
                    anchors.left: parent.left
                    anchors.leftMargin: ZvTheme.space6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 92
                    text: row.modelData.range
                    style: ZvTheme.typographyEn.numeric.withSize(12).withColor(ZvTheme.textSecondary)
                    readingDirection: Qt.LeftToRight
                    Accessible.ignored: true
                }

                ZvContentText {
                    objectName: "scheduleTitle"
                    anchors.left: range.right
                    anchors.leftMargin: ZvTheme.space5
                    anchors.right: mark.left
                    anchors.rightMargin: ZvTheme.space5
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.title
                    style: ZvTheme.text.body.withSize(13.5).withColor(
                               row.modelData.ended ? ZvTheme.textMuted : ZvTheme.textPrimary)
                    maxLines: 1
                    Accessible.ignored: true
                }

                ZvLabel {
                    id: mark

                    objectName: "scheduleMark"
                    anchors.right: parent.right
                    anchors.rightMargin: ZvTheme.space6
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    style: ZvTheme.text.caption.withWeight(700).withColor(
                               row.modelData.onAir ? ZvTheme.accent : ZvTheme.textMuted)
                    Accessible.ignored: true
                }
            }
        }
    }
}
