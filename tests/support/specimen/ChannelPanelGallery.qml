import QtQuick
import Zelvo

// The player's channel panel as the player shows it: 300 wide at the end edge of a dark stand-in
// of the video, 12 from its edges, in a tall window and in a short one (side by side from 700
// wide, one above the other below that). Tapping a channel plays it in that window.
Rectangle {
    id: gallery

    property string channelId
    property string categoryId
    property string categoryName

    readonly property bool sideBySide: width >= 700
    readonly property real gap: 16

    color: ZvTheme.canvas

    component VideoWindow: Rectangle {
        id: window

        property string playing: gallery.channelId

        objectName: "videoWindow"
        clip: true
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#1B2233"
            }
            GradientStop {
                position: 1
                color: "#07080C"
            }
        }

        // A soft glow where the picture's subject would be.
        Rectangle {
            x: window.width * 0.1
            y: window.height * 0.3
            width: window.width * 0.45
            height: width
            radius: width / 2
            color: "#2A3552"
            opacity: 0.6
        }

        ChannelPanel {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            width: Math.min(300, window.width - 24)
            channelId: window.playing
            categoryId: gallery.categoryId
            categoryName: gallery.categoryName
            onZap: channelId => window.playing = channelId
        }
    }

    VideoWindow {
        id: tall

        objectName: "tallWindow"
        x: gallery.gap
        y: gallery.gap
        width: gallery.sideBySide ? (gallery.width - 3 * gallery.gap) * 0.6
                                  : gallery.width - 2 * gallery.gap
        height: gallery.sideBySide ? gallery.height - 2 * gallery.gap
                                   : (gallery.height - 3 * gallery.gap) * 0.64
    }

    VideoWindow {
        objectName: "shortWindow"
        x: gallery.sideBySide ? tall.x + tall.width + gallery.gap : gallery.gap
        y: gallery.sideBySide ? gallery.gap : tall.y + tall.height + gallery.gap
        width: gallery.width - x - gallery.gap
        height: gallery.sideBySide ? 300 : gallery.height - y - gallery.gap
    }
}
