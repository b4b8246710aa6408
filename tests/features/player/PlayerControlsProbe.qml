import QtQuick
import Zelvo

// The player's small controls at their own sizes, for the control tests: what they send is
// counted on the root.
Rectangle {
    id: root

    property int activations: 0
    property bool playing: true
    property bool chipActive: false
    property var seeks: []
    property int scrubStarts: 0
    property int scrubEnds: 0
    property real position: 60000
    property real duration: 600000
    property real preview: -1
    property var lines: []
    property string subtitleStyle: "outline"
    property real bottomInset: 0

    color: "black"

    PlayerIconButton {
        objectName: "iconButton"
        x: 20
        y: 20
        icon: ZvIcons.back
        label: "Back"
        diameter: 44
        iconSize: 20
        baseOpacity: 0.85
        onActivated: root.activations++
    }

    PlayerIconButton {
        objectName: "disabledButton"
        x: 80
        y: 20
        icon: ZvIcons.next
        label: "Next episode"
        enabled: false
    }

    PlayPauseButton {
        objectName: "playPause"
        x: 140
        y: 20
        playing: root.playing
        onActivated: root.playing = !root.playing
    }

    PlayerChip {
        objectName: "chip"
        x: 20
        y: 110
        icon: ZvIcons.speed
        label: "1.0×"
        active: root.chipActive
        onActivated: root.chipActive = !root.chipActive
    }

    LevelPill {
        objectName: "levelPill"
        x: 240
        y: 20
        icon: ZvIcons.volume
        level: 0.35
        label: "Volume"
    }

    SeekBadge {
        objectName: "seekBadge"
        x: 290
        y: 20
        forward: false
        seconds: 20
    }

    ScrubBar {
        objectName: "scrubBar"
        x: 20
        y: 200
        width: 350
        position: root.position
        duration: root.duration
        preview: root.preview
        onSeek: at => root.seeks = root.seeks.concat([at])
        onScrubStarted: root.scrubStarts++
        onScrubEnded: root.scrubEnds++
    }

    SubtitleOverlay {
        objectName: "subtitles"
        y: 260
        width: 390
        height: 300
        lines: root.lines
        size: "medium"
        style: root.subtitleStyle
        bottomInset: root.bottomInset
        sideInset: 16
    }
}
