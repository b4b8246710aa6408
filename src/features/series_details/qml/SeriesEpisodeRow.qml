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

    Rectangle {
        anchors.fill: parent
        visible: root.twoPane
        radius: 18
        color: root.inProgress ? Qt.alpha(ZvTheme.accent, 0.1) : Qt.alpha(ZvTheme.accent, 0)
        border.width: root.inProgress ? 1 : 0
        border.color: Qt.alpha(ZvTheme.accent, 0.25)

        Behavior on color {
            ColorAnimation {
                duration: 240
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
        spacing: 10

        Grid {
            width: parent.width
            columns: root.stacked ? 1 : 2
            columnSpacing: 14
            rowSpacing: 10

            ZvThumb {
                id: thumb

                width: root.stacked ? parent.width : (root.twoPane ? 150 : 140)
                radius: 12
                source: root.still
                progress: root.fraction >= 0 ? root.fraction : undefined
                Accessible.ignored: true
                topStart: ZvBadge {
                    visible: root.twoPane && root.runtime.length > 0
                    label: root.runtime
                    tone: ZvBadgeTone.soft
                }
                centre: Rectangle {
                    visible: !root.twoPane
                    width: 32
                    height: 32
                    radius: 16
                    color: Qt.alpha(ZvTheme.shadow, 0.6)

                    ZvIcon {
                        anchors.centerIn: parent
                        icon: ZvIcons.play
                        size: 16
                        color: ZvTheme.textPrimary
                    }
                }
            }

            Column {
                width: root.stacked ? parent.width : parent.width - thumb.width - parent.columnSpacing
                spacing: 4

                ZvLabel {
                    objectName: "episodeState"
                    width: parent.width
                    text: root.stateLabel
                    style: ZvTheme.text.caption.withWeight(800).withColor(root.stateColor)
                }

                ZvContentText {
                    width: parent.width
                    text: root.title
                    style: ZvTheme.text.body.withSize(14.5).withWeight(700)
                    maxLines: 2
                    alignment: ZvContentLayout.Start
                }

                ZvContentText {
                    width: parent.width
                    visible: text.length > 0
                    text: root.twoPane ? root.plot : root.meta
                    style: ZvTheme.text.body.withSize(12.5).withColor(ZvTheme.textSecondary)
                    maxLines: 2
                    alignment: ZvContentLayout.Start
                }
            }
        }

        ZvContentText {
            width: parent.width
            visible: !root.twoPane && text.length > 0
            text: root.twoPane ? "" : root.plot
            style: ZvTheme.text.body.withSize(13).withColor(ZvTheme.textSecondary)
            maxLines: 3
            alignment: ZvContentLayout.Start
        }
    }
}
