import QtQuick
import Zelvo

// The bottom sheet of ZvOverlayFrame, filling the window: the body at the bottom centre, at most
// 640 wide and 0.9 of the window high, with its drag handle, its title and a slot for the
// content, shown at the overlay's eased value t (faded in and, unless motion is reduced, risen by
// 40 pixels) and moved down by the drag.
Item {
    id: placement

    property real t: 0
    property string title
    // How high the content would like to be; it gets less when the window is short.
    property real contentImplicitHeight: 0
    readonly property alias contentSlot: slot
    readonly property alias drag: dragArea

    // A drag let go far or fast enough to throw the sheet away.
    signal dismissRequested

    readonly property real bottomPadding: ZvTheme.space6

    Item {
        id: body

        objectName: "sheetBody"
        width: Math.min(640, placement.width)
        height: Math.min(0.9 * placement.height,
                         dragArea.height + placement.contentImplicitHeight + placement.bottomPadding)
        x: (placement.width - width) / 2
        y: placement.height - height + (ZvTheme.reduceMotion ? 0 : (1 - placement.t) * 40)
           + dragArea.offset
        opacity: placement.t

        ZvShadow {
            anchors.fill: parent
            radius: ZvTheme.sheetRadius
            color: ZvTheme.sheetShadow
            offsetY: -20
            blur: 60
        }

        // Rounded at the top, square at the bottom.
        Rectangle {
            anchors.fill: parent
            radius: ZvTheme.sheetRadius
            color: ZvTheme.sheet
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            color: ZvTheme.sheet
        }

        // The 1-pixel border along the top edge and its rounded corners, inside the body.
        Item {
            width: parent.width
            height: Math.min(ZvTheme.sheetRadius, parent.height)
            clip: true

            Rectangle {
                width: parent.width
                height: 2 * ZvTheme.sheetRadius
                radius: ZvTheme.sheetRadius
                color: "transparent"
                border.width: ZvTheme.sheetBorderWidth
                border.color: ZvTheme.sheetBorder
            }
        }

        // Taps and hover on the body stay on the sheet, never reaching the scrim.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        ZvSheetDragArea {
            id: dragArea

            objectName: "sheetDragRegion"
            width: parent.width
            height: dragColumn.height
            sheetHeight: body.height
            onDismissRequested: placement.dismissRequested()

            Column {
                id: dragColumn

                width: parent.width
                topPadding: ZvTheme.space5

                Rectangle {
                    objectName: "sheetHandle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ZvTheme.sheetHandleWidth
                    height: ZvTheme.sheetHandleHeight
                    radius: ZvTheme.radius3
                    color: ZvTheme.sheetHandleColor
                }

                Item {
                    width: parent.width
                    height: 6
                }

                // The title, 6 above, 10 below and 16 in from the body's padding at the sides, where
                // the labels of the sheet's options begin.
                Item {
                    width: parent.width
                    height: sheetTitle.height + 16
                    visible: placement.title.length > 0

                    ZvLabel {
                        id: sheetTitle

                        objectName: "sheetTitle"
                        x: 24
                        y: 6
                        width: parent.width - 48
                        text: placement.title
                        style: ZvTheme.text.title
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }
                }
            }
        }

        Item {
            id: slot

            objectName: "sheetContent"
            x: 8
            y: dragArea.height
            width: body.width - 16
            height: Math.max(0, body.height - dragArea.height - placement.bottomPadding)
        }
    }
}
