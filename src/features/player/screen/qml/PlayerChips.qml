import QtQuick
import Zelvo

// The on-demand chrome's chips, in a strip that scrolls sideways when narrow: the aspect mode
// (steps through fit, fill, zoom, wide), the speed (steps through the speeds), the picture's
// quality and, when the item has subtitle tracks, the subtitles; the last two open the settings
// panel.
PlayerChipStrip {
    id: root

    required property PlayerScreenModel screen

    PlayerChip {
        objectName: "aspectChip"
        label: root.screen.info.aspectLabel
        icon: ZvIcons.aspect
        onActivated: root.screen.cycleAspect()
    }

    PlayerChip {
        objectName: "speedChip"
        label: root.screen.info.speedLabel
        icon: ZvIcons.speed
        onActivated: root.screen.cycleSpeed()
    }

    PlayerChip {
        objectName: "qualityChip"
        label: root.screen.info.qualityLabel
        icon: ZvIcons.hd
        onActivated: root.screen.chrome.openPanel(PlayerPanel.Settings)
    }

    PlayerChip {
        objectName: "subtitleChip"
        visible: root.screen.info.subtitleLabel !== ""
        label: root.screen.info.subtitleLabel
        icon: ZvIcons.cc
        onActivated: root.screen.chrome.openPanel(PlayerPanel.Settings)
    }
}
