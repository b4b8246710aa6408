import QtQuick
import Zelvo

// The page's header: the wordmark, the product's Arabic name and what the mark stands for, on a
// warm radial glow.
Item {
    id: root

    implicitHeight: texts.height + 2 * 24

    ZvRadialBackdrop {
        id: glow

        anchors.fill: parent
        centre: Qt.point(-0.7, 0)
        reach: 1.2
        stops: [{
                "position": 0,
                "color": ZvTheme.devHeaderGlow
            }, {
                "position": 0.7,
                "color": ZvTheme.devPanelFill
            }]
    }

    ZvRoundedClip {
        id: clipped

        anchors.fill: parent
        source: glow
        radius: ZvTheme.radius14
    }

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius14
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(ZvTheme.white, 0.059)
    }

    Column {
        id: texts

        x: 24
        y: 24
        width: parent.width - 48
        spacing: ZvTheme.space6

        ZvLabel {
            objectName: "headerWordmark"
            width: parent.width
            text: "ZELVO"
            style: ZvTheme.typographyEn.headline.withSize(40).withLetterSpacing(6.4)
        }

        ZvLabel {
            width: parent.width
            text: "زيلفو"
            style: ZvTheme.typographyAr.title.withSize(20).withWeight(600).withColor(ZvTheme.textSecondary)
            readingDirection: Qt.RightToLeft
        }

        ZvLabel {
            width: parent.width
            text: "A cinematic IPTV player for Android. The mark is a play button held in orbit — the ember moon traces every loading state, focus ring and live indicator."
            style: ZvTheme.text.body.withColor(ZvTheme.optionLabel)
            readingDirection: Qt.LeftToRight
            wrapMode: Text.Wrap
        }
    }
}
