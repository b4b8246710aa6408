import QtQuick
import Zelvo

// Binds to the window bridge as a player screen does.
Item {
    readonly property bool fullscreen: PlayerWindow.fullscreen
    readonly property bool inPip: PlayerWindow.inPip
}
