import QtQuick
import QtQuick.Shapes
import Zelvo

// The button that picks a playlist file: a rounded box with a dashed outline (red while marked,
// green once a file is chosen), the upload or file tile, the chosen file's name (else the
// invitation) and the mark's text (else the accepted kinds) below it.
ZvPressable {
    id: root

    // The chosen file's name; empty while none is chosen.
    property string fileName
    // The mark's text; empty without one.
    property string error
    property bool marked: false

    readonly property bool chosen: fileName.length > 0
    readonly property color outlineColor: marked ? ZvTheme.errorLight : chosen ? Qt.alpha(ZvTheme.success, 0.55) : Qt.alpha(ZvTheme.white, 0.18)

    implicitHeight: 76
    pressedScale: 0.97
    button: true
    dimWhenDisabled: false
    semanticLabel: (chosen ? fileName : L10n.chooseALocalFile) + ", " + (error.length > 0 ? error : L10n.m3uOrM3u8FromThisDevice)

    ZvFocusRing {
        radius: ZvTheme.radius9
        shown: root.interaction.focused
    }

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius9
        color: ZvTheme.cardFill
    }

    Shape {
        id: outline

        readonly property real r: 16
        readonly property real inset: 0.75

        objectName: "fileButtonOutline"
        anchors.fill: parent

        ShapePath {
            strokeColor: root.outlineColor
            strokeWidth: 1.5
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            // In stroke widths: dashes 5 long, one every 9 along the outline.
            dashPattern: [5 / 1.5, 4 / 1.5]
            startX: outline.r
            startY: outline.inset

            PathLine {
                x: outline.width - outline.r
                y: outline.inset
            }

            PathArc {
                x: outline.width - outline.inset
                y: outline.r
                radiusX: outline.r - outline.inset
                radiusY: outline.r - outline.inset
            }

            PathLine {
                x: outline.width - outline.inset
                y: outline.height - outline.r
            }

            PathArc {
                x: outline.width - outline.r
                y: outline.height - outline.inset
                radiusX: outline.r - outline.inset
                radiusY: outline.r - outline.inset
            }

            PathLine {
                x: outline.r
                y: outline.height - outline.inset
            }

            PathArc {
                x: outline.inset
                y: outline.height - outline.r
                radiusX: outline.r - outline.inset
                radiusY: outline.r - outline.inset
            }

            PathLine {
                x: outline.inset
                y: outline.r
            }

            PathArc {
                x: outline.r
                y: outline.inset
                radiusX: outline.r - outline.inset
                radiusY: outline.r - outline.inset
            }
        }
    }

    Rectangle {
        id: tile

        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: ZvTheme.radius7
        color: root.chosen ? Qt.alpha(ZvTheme.success, 0.14) : Qt.alpha(ZvTheme.white, 0.06)

        ZvIcon {
            anchors.centerIn: parent
            icon: root.chosen ? ZvIcons.file : ZvIcons.upload
            size: 20
            color: root.chosen ? ZvTheme.success : ZvTheme.textSecondary
        }
    }

    Column {
        anchors.left: tile.right
        anchors.leftMargin: ZvTheme.space7
        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space8
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.fileButtonTextSpacing

        ZvContentText {
            objectName: "fileButtonName"
            width: parent.width
            visible: root.chosen
            text: root.fileName
            style: ZvTheme.text.titleSmall
            maxLines: 1
        }

        ZvLabel {
            width: parent.width
            visible: !root.chosen
            text: L10n.chooseALocalFile
            style: ZvTheme.text.titleSmall
            elide: Text.ElideRight
        }

        ZvLabel {
            objectName: "fileButtonNote"
            width: parent.width
            text: root.error.length > 0 ? root.error : L10n.m3uOrM3u8FromThisDevice
            style: ZvTheme.text.bodySmall.withColor(root.error.length > 0 ? ZvTheme.errorLight : ZvTheme.textMuted)
            elide: Text.ElideRight
        }
    }
}
