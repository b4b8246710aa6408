import QtQuick
import QtQuick.Window
import Zelvo

// The data-layer self-test at "/dev/data": a bar with Back and the title, a note on what the test
// does, Run self-test, the report (one row per step: a green check for a passed step, a red alert
// for a failed one, the step's detail below its name) and, while a run goes on, the orbit loader.
// A developer page: its texts are fixed English and read left to right also in a mirrored layout
// (the rows' and the button's inside left-to-right isolates).
Rectangle {
    id: root

    // Starts a run as soon as the page is there.
    property bool runOnOpen: false

    readonly property bool compact: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact
    readonly property real sideInset: compact ? 20 : 32

    // `text` inside a left-to-right isolate.
    function english(text) {
        return "\u2066" + text + "\u2069";
    }

    objectName: "dataCheckScreen"
    color: ZvTheme.background

    Component.onCompleted: {
        if (runOnOpen)
            check.run();
    }

    DataCheckViewModel {
        id: check
    }

    Item {
        id: bar

        objectName: "dataCheckBar"
        width: parent.width
        height: 56

        ZvIconButton {
            id: backButton

            objectName: "dataCheckBack"
            anchors.left: parent.left
            // The glyph lines up with the content below.
            anchors.leftMargin: root.sideInset - ZvTheme.space6
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.back
            semanticLabel: L10n.back
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            onTap: check.back()
        }

        ZvLabel {
            objectName: "dataCheckTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: backButton.width + ZvTheme.space8
            anchors.rightMargin: backButton.width + ZvTheme.space8
            anchors.verticalCenter: parent.verticalCenter
            text: "Data layer check"
            style: ZvTheme.text.title
            readingDirection: Qt.LeftToRight
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
    }

    Flickable {
        id: scroll

        objectName: "dataCheckScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.height + 8 + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content

            x: root.sideInset
            y: 8
            width: scroll.width - 2 * root.sideInset
            spacing: 0

            ZvLabel {
                objectName: "dataCheckNote"
                width: parent.width
                text: "Runs on this device over the secure store (Keystore secrets), SQLite, the M3U import and the XMLTV parsing in background workers, and creates and deletes a throw-away account."
                style: ZvTheme.text.body.withColor(ZvTheme.textSecondary)
                readingDirection: Qt.LeftToRight
                wrapMode: Text.WordWrap
            }

            Item {
                width: 1
                height: 16
            }

            ZvButton {
                objectName: "dataCheckRun"
                anchors.left: parent.left
                label: root.english(check.running ? "Running\u2026" : "Run self-test")
                icon: ZvIcons.play
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                enabled: !check.running
                Accessible.name: check.running ? "Running\u2026" : "Run self-test"
                onTap: check.run()
            }

            Item {
                width: 1
                height: 20
            }

            ZvGroup {
                objectName: "dataCheckReport"
                width: parent.width
                visible: check.lines.length > 0

                Repeater {
                    model: check.lines

                    ZvListRow {
                        required property var modelData
                        required property int index

                        objectName: "dataCheckLine" + index
                        title: root.english(modelData.label)
                        subtitle: root.english(modelData.detail)
                        icon: modelData.ok ? ZvIcons.check : ZvIcons.alert
                        iconColor: modelData.ok ? ZvTheme.success : ZvTheme.error
                        iconBackground: Qt.alpha(iconColor, 0.14)
                        semanticLabel: modelData.label + ", " + modelData.detail
                    }
                }
            }

            Item {
                objectName: "dataCheckRunning"
                width: parent.width
                height: visible ? loader.size + 2 * 24 : 0
                visible: check.running

                ZvOrbitLoader {
                    id: loader

                    anchors.centerIn: parent
                    size: 56
                }
            }
        }
    }
}
