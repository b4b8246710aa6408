import QtQuick
import Zelvo

// Over a blue ground, at (40, 40): a group of three rows 300 wide (56, 57 and 57 high) drawn by
// CategoryGroupSlice, with corners of 20, a red fill, a green edge and a yellow divider 1 high;
// at (400, 40) the same group drawn by Rectangles; and 220 lower, one row alone drawn both ways.
Rectangle {
    color: "#0000FF"

    component Slices: Column {
        property int rows: 3

        Repeater {
            model: parent.rows

            CategoryGroupSlice {
                required property int index

                width: 300
                height: index === 0 ? 56 : 57
                first: index === 0
                last: index === parent.rows - 1
                radius: 20
                fill: "#FF0000"
                edge: "#00FF00"
                divider: "#FFFF00"
                dividerThickness: 1
            }
        }
    }

    // A row's part of the group as Rectangles draw it: the rounded end, the straight sides over
    // it, the divider over both.
    component RectangleSlices: Column {
        property int rows: 3

        Repeater {
            model: parent.rows

            Item {
                id: slice

                required property int index
                readonly property bool first: index === 0
                readonly property bool last: index === parent.rows - 1

                width: 300
                height: first ? 56 : 57

                Rectangle {
                    visible: slice.first || slice.last
                    y: slice.first ? 0 : parent.height - height
                    width: parent.width
                    height: slice.first && slice.last ? parent.height : 40
                    radius: 20
                    color: "#FF0000"
                    border.width: 1
                    border.color: "#00FF00"
                }

                Rectangle {
                    visible: !(slice.first && slice.last)
                    y: slice.first ? 20 : 0
                    width: parent.width
                    height: parent.height - y - (slice.last ? 20 : 0)
                    color: "#00FF00"

                    Rectangle {
                        x: 1
                        width: parent.width - 2
                        height: parent.height
                        color: "#FF0000"
                    }
                }

                Rectangle {
                    visible: !slice.first
                    width: parent.width
                    height: 1
                    color: "#FFFF00"
                }
            }
        }
    }

    Slices {
        x: 40
        y: 40
    }

    RectangleSlices {
        x: 400
        y: 40
    }

    Slices {
        x: 40
        y: 260
        rows: 1
    }

    RectangleSlices {
        x: 400
        y: 260
        rows: 1
    }
}
