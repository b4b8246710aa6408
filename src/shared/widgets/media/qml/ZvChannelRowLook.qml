import QtQuick
import Zelvo

// The look of a ZvChannelRow for one interaction: background, focus ring, playing bar, number,
// logo, the two lines and the favourite heart (a pressable of its own).
Item {
    id: root

    property string numberText
    property string name
    property string logo
    // A zvLogoGradient, or undefined for the one chosen by name.
    property var gradient
    property string quality
    property string subtitle
    // Follows the subtitle at its full width; the subtitle elides before it.
    property string subtitleEnd
    // 0 to 1, or undefined for none.
    property var progress
    property bool playing: false
    property bool locked: false
    property bool favorite: false
    // A function called when the heart is tapped, or undefined.
    property var favoriteAction
    // Whether the row has the heart at all (a list for choosing a channel has none).
    property bool showsFavorite: true
    property zvInteraction interaction

    readonly property real radius: ZvTheme.radius9

    implicitWidth: 360
    implicitHeight: 66

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: root.radius
        color: ZvMediaStyle.rowFill(root.playing, root.interaction)

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.durationMedium
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }
    }

    ZvFocusRing {
        radius: root.radius
        shown: root.interaction.focused
    }

    Rectangle {
        objectName: "playingBar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: ZvTheme.space8
        anchors.bottomMargin: ZvTheme.space8
        width: 3
        radius: ZvTheme.radius2
        color: ZvTheme.accent
        visible: root.playing
    }

    // The number keeps its digits left to right; the slot itself follows the layout.
    Item {
        id: numberSlot

        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space5
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: numberLabel.height

        ZvLabel {
            id: numberLabel

            objectName: "rowNumber"
            text: root.numberText
            style: ZvMediaStyle.channelNumber()
            readingDirection: Qt.LeftToRight
            LayoutMirroring.enabled: false
            Accessible.ignored: true
        }
    }

    ZvChannelLogo {
        id: logo

        objectName: "rowLogo"
        anchors.left: numberSlot.right
        anchors.leftMargin: ZvTheme.space6
        anchors.verticalCenter: parent.verticalCenter
        size: 42
        name: root.name
        logo: root.logo
        gradient: root.gradient
    }

    Column {
        id: lines

        anchors.left: logo.right
        anchors.leftMargin: ZvTheme.space6
        anchors.right: root.showsFavorite ? heart.left : parent.right
        anchors.rightMargin: ZvTheme.space6
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.channelRowTextSpacing

        Item {
            width: lines.width
            height: nameLabel.height

            ZvContentText {
                id: nameLabel

                objectName: "rowName"
                anchors.left: parent.left
                width: Math.min(implicitWidth, lines.width - (marks.width > 0 ? marks.width + 6 : 0))
                text: root.name
                style: ZvMediaStyle.channelName(ZvTheme.text)
                maxLines: 1
                // Measured on one line, so that the marks can follow it.
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }

            Row {
                id: marks

                anchors.left: nameLabel.right
                anchors.leftMargin: ZvTheme.space3
                anchors.verticalCenter: nameLabel.verticalCenter
                spacing: ZvTheme.space3

                ZvQualityBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.quality.length > 0
                    label: root.quality
                    dense: true
                    Accessible.ignored: true
                }

                ZvEqualizer {
                    objectName: "rowEqualizer"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.playing
                    size: 12
                    Accessible.ignored: true
                }

                ZvPinBadge {
                    objectName: "rowPin"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.locked
                    dense: true
                    Accessible.ignored: true
                }
            }
        }

        Item {
            width: lines.width
            height: subtitleLabel.height

            ZvContentText {
                id: subtitleLabel

                readonly property real room: lines.width - (progressBar.visible ? progressBar.width + 8 : 0)

                objectName: "rowSubtitle"
                anchors.left: parent.left
                width: Math.max(0, subtitleEndLabel.visible ? Math.min(implicitWidth, room - subtitleEndLabel.implicitWidth) : room)
                text: root.subtitle
                style: ZvMediaStyle.channelSubtitle(ZvTheme.text, root.playing)
                maxLines: 1
                Accessible.ignored: true
            }

            ZvLabel {
                id: subtitleEndLabel

                objectName: "rowSubtitleEnd"
                anchors.left: subtitleLabel.right
                anchors.verticalCenter: subtitleLabel.verticalCenter
                visible: root.subtitleEnd.length > 0
                text: root.subtitleEnd
                style: ZvMediaStyle.channelSubtitle(ZvTheme.text, root.playing)
                maximumLineCount: 1
                Accessible.ignored: true
            }

            ZvProgressBar {
                id: progressBar

                objectName: "rowProgress"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                visible: root.progress !== undefined && root.progress !== null
                value: visible ? root.progress : 0
                Accessible.ignored: true
            }
        }
    }

    ZvPressable {
        id: heart

        objectName: "rowFavorite"
        visible: root.showsFavorite
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 44
        enabled: typeof root.favoriteAction === "function"
        pressedScale: 0.85
        button: true
        dimWhenDisabled: false
        semanticLabel: root.favorite ? L10n.removeFromFavorites : L10n.addToFavorites
        toggled: root.favorite
        onTap: root.favoriteAction()

        ZvIcon {
            anchors.centerIn: parent
            icon: root.favorite ? ZvIcons.heartFill : ZvIcons.heart
            size: 18
            color: root.favorite ? ZvTheme.accent : ZvTheme.iconInactive
        }
    }
}
