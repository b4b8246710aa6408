import QtQuick
import Zelvo

// The selection controls as screens use them, each reporting into the root: a switch bound to a
// value, one nobody can change and one whose handler comes and goes; a segmented control; a short
// and a long tab strip; chips with and without onTap.
Rectangle {
    id: root

    property bool switchValue: false
    property var switchReports: []
    property var segment: "m3u"
    property var segmentReports: []
    property int tab: 0
    property var tabReports: []
    // Whether the late switch has a handler, as a screen connects one once its data has loaded.
    property bool lateReady: false
    property int lateReports: 0
    property int chipTaps: 0
    property real smallestChipScale: 1

    color: "black"

    Column {
        x: 20
        y: 20
        width: root.width - 40
        spacing: 12

        ZvSwitch {
            objectName: "switch"
            value: root.switchValue
            semanticLabel: "Adult content"
            onChanged: value => {
                root.switchReports = root.switchReports.concat([value]);
                root.switchValue = value;
            }
        }

        ZvSwitch {
            objectName: "inertSwitch"
            value: true
            semanticLabel: "PIN"
        }

        ZvSwitch {
            id: lateSwitch

            objectName: "lateSwitch"
            semanticLabel: "PIN protection"
        }

        Connections {
            function onChanged() {
                root.lateReports += 1;
            }

            target: root.lateReady ? lateSwitch : null
        }

        ZvSegmented {
            objectName: "segmented"
            width: parent.width
            selected: root.segment
            segments: [
                ZvSegment {
                    value: "xtream"
                    label: "Xtream"
                    icon: ZvIcons.server
                },
                ZvSegment {
                    value: "m3u"
                    label: "M3U"
                },
                ZvSegment {
                    value: "file"
                    label: "File"
                }
            ]
            onChanged: value => {
                root.segmentReports = root.segmentReports.concat([value]);
                root.segment = value;
            }
        }

        ZvTabs {
            objectName: "tabs"
            width: parent.width
            labels: ["Channels", "Movies", "Series"]
            counts: ["12", "", "7"]
            selected: root.tab
            onChanged: index => {
                root.tabReports = root.tabReports.concat([index]);
                root.tab = index;
            }
        }

        ZvTabs {
            objectName: "longTabs"
            width: parent.width
            horizontalPadding: 20
            labels: ["News", "Sport", "Movies", "Series", "Kids", "Music", "Documentaries", "Weather"]
        }

        Row {
            spacing: 8

            ZvChip {
                objectName: "chip"
                label: "Drama"
                count: "42"
                onTap: root.chipTaps += 1
                onScaleChanged: root.smallestChipScale = Math.min(root.smallestChipScale, scale)
            }

            ZvChip {
                objectName: "inertChip"
                label: "Crime"
                small: true
                tone: ZvChipTone.Ember
            }
        }
    }
}
