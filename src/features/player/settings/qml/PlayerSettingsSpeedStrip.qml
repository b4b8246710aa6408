import QtQuick
import Zelvo

// The settings panel's playback speeds: six equal segments on a dark strip, the current speed
// filled with the accent. `segments` are the panel model's speed segments; `chosen` reports the
// position of a pressed one.
Rectangle {
    id: root

    property var segments

    signal chosen(int index)

    implicitHeight: 34 + 2 * 4
    radius: ZvTheme.radius8
    color: ZvTheme.surfaceContainer

    Row {
        id: row

        readonly property real cellWidth: repeater.count > 0 ? (width - (repeater.count - 1) * spacing) / repeater.count : 0

        anchors.fill: parent
        anchors.margins: ZvTheme.space2
        spacing: ZvTheme.space2

        Repeater {
            id: repeater

            model: root.segments

            ZvPressable {
                id: cell

                required property var model
                required property int index

                objectName: "speed_" + index
                width: row.cellWidth
                height: 34
                button: true
                dimWhenDisabled: false
                semanticLabel: model.accessibleName
                selected: model.selected
                onTap: root.chosen(index)

                ZvFocusRing {
                    radius: ZvTheme.radius6
                    shown: cell.interaction.focused
                }

                Rectangle {
                    objectName: "speedFill"
                    anchors.fill: parent
                    radius: ZvTheme.radius6
                    color: cell.selected ? ZvTheme.accent : "transparent"

                    Behavior on color {
                        ColorAnimation {
                            duration: ZvTheme.durationFast
                        }
                    }
                }

                ZvLabel {
                    anchors.centerIn: parent
                    text: cell.model.label
                    style: ZvTheme.typographyEn.bodySmall.withSize(12).withWeight(800)
                    color: cell.selected ? ZvTheme.onAccent : ZvTheme.textSecondary
                    readingDirection: Qt.LeftToRight

                    Behavior on color {
                        ColorAnimation {
                            duration: ZvTheme.durationFast
                        }
                    }
                }
            }
        }
    }
}
