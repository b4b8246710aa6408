import QtQuick
import Zelvo

// Search fields: one that offers voice search and reports its changes, and a read-only one that
// reports taps.
Rectangle {
    id: root

    property var changes: []
    property int voices: 0
    property int taps: 0
    // A query the last field holds from the start, before it is given its width.
    property string longQuery
    property real longFieldWidth: 0

    color: "black"

    Column {
        x: 20
        y: 20
        width: 340
        spacing: 16

        ZvSearchField {
            objectName: "search"
            width: parent.width
            hint: "Search"
            onChanged: text => root.changes = root.changes.concat([text])
            onVoice: root.voices += 1
        }

        ZvSearchField {
            objectName: "readOnlySearch"
            width: parent.width
            hint: "Search"
            readOnly: true
            text: "news"
            onTap: root.taps += 1
        }

        ZvSearchField {
            objectName: "quietSearch"
            width: parent.width
            hint: "Search"
        }

        ZvSearchField {
            objectName: "longSearch"
            width: root.longFieldWidth
            hint: "Search"
            text: root.longQuery
        }
    }
}
