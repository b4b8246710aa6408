import QtQuick
import Zelvo

// One episode of a series' page: its thumbnail with the share watched, then its state in the
// state's colour (watched, in progress, up next, or its number), its number and title, and below
// the running time (one pane) or the plot (two panes). The row in progress is tinted in two-pane
// mode; a watched row is drawn dimmer. In a pane too narrow for the two side by side the thumbnail
// stands above the text. A tap plays the episode.
ZvPressable {
    id: root

    required property string episodeId
    required property string title
    required property string stateLabel
    required property int state
    required property string still
    required property real fraction
    required property string meta
    required property string runtime
    required property string plot
    property bool twoPane: false

    readonly property color stateColor: [ZvTheme.success, ZvTheme.accentLight, ZvTheme.info, ZvTheme.textMuted][state]
    readonly property bool inProgress: state === 1
    readonly property bool stacked: twoPane && width < 420

    objectName: "episodeRow_" + episodeId
    implicitHeight: box.height
    pressedScale: 0.985
    button: true
    semanticLabel: title + ", " + stateLabel
    opacity: state === 0 ? 0.78 : 1

    ZvRoundedBox {
        anchors.fill: parent
        visible: root.twoPane
        radius: ZvTheme.radius10
        color: root.inProgress ? Qt.alpha(ZvTheme.accent, 0.1) : Qt.alpha(ZvTheme.accent, 0)
        borderWidth: root.inProgress ? 1 : 0
        borderColor: Qt.alpha(ZvTheme.accent, 0.25)

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.durationMedium
            }
        }
    }

    Column {
        id: box

        readonly property real inset: root.twoPane ? 10 : 0

        x: inset
        y: inset
        width: root.width - 2 * inset
        height: implicitHeight + 2 * inset
        spacing: ZvTheme.space5

        Grid {
            width: parent.width
            columns: root.stacked ? 1 : 2
            columnSpacing: ZvTheme.space7
            rowSpacing: ZvTheme.space5

            // The still as a plain picture rather than a thumbnail control: the row is the one
            // pressable, and a long season makes many of these.
            Item {
                id: thumb

                objectName: "episodeThumb"
                width: root.stacked ? parent.width : (root.twoPane ? 150 : 140)
                height: width * 9 / 16
                Accessible.ignored: true

                // An episode without a still shows the picture's empty box at once, without the
                // picture's loading, fading and fallback parts.
                Loader {
                    anchors.fill: parent
                    sourceComponent: root.still.length > 0 ? stillPicture : noStill
                }

                Loader {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: ZvTheme.space4
                    active: root.twoPane && root.runtime.length > 0

                    sourceComponent: ZvBadge {
                        label: root.runtime
                        tone: ZvBadgeTone.soft
                    }
                }

                Loader {
                    anchors.centerIn: parent
                    active: !root.twoPane

                    sourceComponent: Rectangle {
                        width: 32
                        height: 32
                        radius: ZvTheme.radius9
                        color: Qt.alpha(ZvTheme.shadow, 0.6)

                        ZvIcon {
                            anchors.centerIn: parent
                            icon: ZvIcons.play
                            size: 16
                            color: ZvTheme.textPrimary
                        }
                    }
                }

                Loader {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    active: root.fraction >= 0

                    sourceComponent: ZvProgressBar {
                        objectName: "thumbProgress"
                        value: root.fraction
                        square: true
                    }
                }
            }

            Column {
                width: root.stacked ? parent.width : parent.width - thumb.width - parent.columnSpacing
                spacing: ZvTheme.space2

                ZvLabel {
                    objectName: "episodeState"
                    renderType: Text.NativeRendering
                    width: parent.width
                    text: root.stateLabel
                    style: ZvTheme.text.caption.withWeight(800).withColor(root.stateColor)
                }

                ZvContentText {
                    width: parent.width
                    text: root.title
                    renderType: Text.NativeRendering
                    style: ZvTheme.text.body.withSize(14.5).withWeight(700)
                    maxLines: 2
                    alignment: ZvContentLayout.Start
                }

                ZvContentText {
                    width: parent.width
                    visible: text.length > 0
                    text: root.twoPane ? root.plot : root.meta
                    renderType: Text.NativeRendering
                    style: ZvTheme.text.body.withSize(12.5).withColor(ZvTheme.textSecondary)
                    maxLines: 2
                    alignment: ZvContentLayout.Start
                }
            }
        }

        Loader {
            width: parent.width
            active: !root.twoPane && root.plot.length > 0
            visible: active

            sourceComponent: ZvContentText {
                text: root.plot
                style: ZvTheme.text.body.withSize(13).withColor(ZvTheme.textSecondary)
                maxLines: 3
                alignment: ZvContentLayout.Start
            }
        }
    }

    Component {
        id: stillPicture

        // The picture fades in over the field's fill.
        ZvRoundedBox {
            radius: ZvTheme.radius7
            color: ZvTheme.fieldFill

            ZvImage {
                objectName: "thumbImage"
                anchors.fill: parent
                source: root.still
                radius: ZvTheme.radius7
            }
        }
    }

    Component {
        id: noStill

        ZvRoundedBox {
            objectName: "thumbImage"
            color: ZvTheme.surfaceContainer
            radius: ZvTheme.radius7
        }
    }
}
