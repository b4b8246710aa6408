import QtQuick
import Zelvo

// The player's big play and pause button: a 76-pixel frosted disc with a soft halo, showing pause
// while `playing` and play otherwise; the two glyphs cross-fade over 140 ms when the flag turns.
// It shrinks to 0.94 while pressed and reads "Pause" or "Play" to assistive technology.
ZvPressable {
    id: root

    property bool playing: false

    signal activated

    implicitWidth: 76
    implicitHeight: 76
    pressedScale: 0.94
    button: true
    dimWhenDisabled: true
    semanticLabel: playing ? L10n.pause : L10n.play
    onTap: activated()

    component Glyph: ZvIcon {
        property bool shown

        anchors.centerIn: parent
        size: 36
        color: ZvTheme.white
        opacity: shown ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: ZvTheme.durationFast
            }
        }
    }

    ZvShadow {
        objectName: "playPauseHalo"
        anchors.fill: parent
        radius: width / 2
        color: Qt.alpha(ZvTheme.white, 0.04)
        spread: 10
    }

    ZvFocusRing {
        radius: root.width / 2
        shown: root.interaction.focused
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.alpha(ZvTheme.white, 0.14)
        border.width: 1
        border.color: Qt.alpha(ZvTheme.white, 0.25)
    }

    Glyph {
        objectName: "pauseGlyph"
        icon: ZvIcons.pause
        shown: root.playing
    }

    Glyph {
        objectName: "playGlyph"
        icon: ZvIcons.play
        shown: !root.playing
    }
}
