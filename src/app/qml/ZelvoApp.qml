import QtQuick

// The root view. For now a dark stage with the brand name; the router and shell take its place.
Rectangle {
    id: root

    objectName: "zelvoApp"
    color: "#08080B"
    implicitWidth: 1280
    implicitHeight: 800

    Text {
        objectName: "brandName"
        anchors.centerIn: parent
        text: "Zelvo"
        color: "#F5F1EB"
        font.pixelSize: 48
        font.weight: Font.DemiBold
        font.letterSpacing: 1
    }
}
