import QtQuick
import Zelvo

// The small muted dot between the entries of a metadata line.
Rectangle {
    implicitWidth: 3
    implicitHeight: 3
    radius: 1.5
    color: ZvTheme.textMuted
}
