import QtQml

// One choice of a ZvSegmented: the value it stands for, its label and an optional icon
// (a ZvIcons value; none when negative).
QtObject {
    property var value
    property string label
    property int icon: -1
}
