import QtQuick
import Zelvo

// The landing's featured series: its backdrop under a shade from the bottom, a "new" badge when it
// was updated lately, the overline, the name, a meta line of rating, year and genre, and two
// buttons: play the episode to go on with (or open the series), and details. A tap anywhere else
// opens the series.
//
//   SeriesFeatured { face: screen.featured; onOpen: ...; onPlay: ... }
ZvPressable {
    id: root

    property seriesFeaturedFace face

    signal open
    signal play

    implicitHeight: 280
    pressedScale: 0.985
    button: true
    semanticLabel: face.name
    onTap: root.open()

    ZvShadow {
        anchors.fill: parent
        radius: ZvTheme.radius13
        color: Qt.alpha(ZvTheme.accent, 0.28)
        offsetY: 14
        blur: 30
        spread: -14
    }

    ZvImage {
        anchors.fill: parent
        radius: ZvTheme.radius13
        source: root.face.image
        Accessible.ignored: true
    }

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius13
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(ZvTheme.canvas, 0)
            }

            GradientStop {
                position: 0.4
                color: Qt.alpha(ZvTheme.canvas, 0.25)
            }

            GradientStop {
                position: 1
                color: Qt.alpha(ZvTheme.canvas, 0.94)
            }
        }
    }

    ZvFocusRing {
        radius: ZvTheme.radius13
        shown: root.interaction.focused
    }

    ZvFreshBadge {
        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space9
        y: 16
        visible: root.face.fresh
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space9
        anchors.rightMargin: ZvTheme.space9
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ZvTheme.space9
        spacing: ZvTheme.space5

        ZvLabel {
            objectName: "featuredOverline"
            width: parent.width
            text: ZvTheme.text.overlineText(L10n.featuredSeries)
            style: ZvTheme.text.overline.withColor(ZvTheme.accentLight)
            Accessible.ignored: true
        }

        ZvContentText {
            objectName: "featuredName"
            anchors.left: parent.left
            width: Math.min(parent.width, 280)
            text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.face.name) : root.face.name
            style: ZvTheme.text.headlineSmall.withSize(24)
            maxLines: 2
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }

        ZvMetaLine {
            anchors.left: parent.left
            visible: root.face.meta.length > 0
            items: root.face.meta
        }

        Row {
            anchors.left: parent.left
            spacing: ZvTheme.space5

            ZvButton {
                objectName: "featuredPlay"
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Sm
                icon: ZvIcons.play
                label: root.face.playLabel
                onTap: root.play()
            }

            ZvButton {
                objectName: "featuredDetails"
                variant: ZvButtonVariant.Glass
                size: ZvButtonSize.Sm
                icon: ZvIcons.info
                label: L10n.details
                onTap: root.open()
            }
        }
    }
}
