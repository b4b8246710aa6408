import QtQuick
import Zelvo

// The small muted dot between the entries of a metadata line.
Rectangle {
    implicitWidth: 3
    implicitHeight: 3
    radius: implicitWidth / 2
    color: ZvTheme.textMuted
}
