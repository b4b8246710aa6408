import QtQuick
import Zelvo

// The player's scrims with the side shade over a white page, for the scrim tests.
Rectangle {
    color: "white"

    PlayerScrims {
        anchors.fill: parent
        sideScrim: true
    }
}
