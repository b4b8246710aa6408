import QtQuick
import Zelvo

// A small channel tile, 96 × 112: the name's initials on its gradient (never a logo picture) over
// the name. Assistive technology reads the name as a button.
//
//   ZvChannelTile { name: "News One"; onTap: player.play(channel.id) }
ZvPressable {
    id: root

    property string name
    // A zvLogoGradient, or undefined for the one chosen by name.
    property var gradient

    implicitWidth: 96
    implicitHeight: 112
    pressedScale: ZvTheme.buttonPressedScale
    button: true
    dimWhenDisabled: false
    semanticLabel: name

    ZvChannelTileLook {
        anchors.fill: parent
        name: root.name
        gradient: root.gradient
        interaction: root.interaction
    }
}
