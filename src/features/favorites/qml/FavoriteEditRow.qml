import QtQuick
import Zelvo

// One row of the favourites' edit list: the drag handle, the place, the picture, the name (and a
// channel's programme), and the remove button. Dragging the handle lifts the row and moves it
// with the pointer while the rows it passes make room; the drop reports (from, to), counted in
// the list without the row, unless the row lands on its own place.
Item {
    id: root

    required property ListView list
    required property int rowIndex
    required property favoriteRow face
    property bool channel: false
    // The drag's rise, 0 to 1, eased.
    property real lift: 0
    readonly property bool dragged: list.draggedIndex === rowIndex
    // Where the dragged row would land, from how far it has moved.
    readonly property int landing: Math.max(0, Math.min(list.count - 1, rowIndex + Math.round(drag.translation.y / list.pitch)))

    signal moved(int from, int to)
    signal remove

    height: 72
    z: dragged ? 2 : 0

    // Rows between the dragged row and where it would land step aside by one place.
    readonly property real shift: {
        if (list.draggedIndex < 0 || dragged)
            return 0;
        const from = list.draggedIndex;
        const to = list.targetIndex;
        if (from < to && rowIndex > from && rowIndex <= to)
            return -list.pitch;
        if (from > to && rowIndex >= to && rowIndex < from)
            return list.pitch;
        return 0;
    }

    NumberAnimation on lift {
        id: rise

        running: false
        to: 1
        duration: ZvTheme.favoriteLiftDuration
        easing.type: Easing.OutCubic
    }

    Item {
        id: body

        objectName: "favoriteEditRow_" + root.face.itemId
        width: parent.width
        height: 66
        y: root.dragged ? drag.translation.y : root.shift
        scale: ZvTheme.reduceMotion ? 1 : 1 + 0.03 * root.lift
        rotation: ZvTheme.reduceMotion ? 0 : -1.2 * root.lift

        Behavior on y {
            enabled: !root.dragged
            NumberAnimation {
                duration: ZvTheme.favoriteShiftDuration
                easing.type: Easing.OutCubic
            }
        }

        ZvShadow {
            anchors.fill: parent
            radius: ZvTheme.radius10
            offsetY: 18
            blur: 40
            color: Qt.alpha(ZvTheme.black, 0.6 * root.lift)
            visible: root.lift > 0
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -ZvTheme.favoriteDragRingWidth
            radius: ZvTheme.radius10 + ZvTheme.favoriteDragRingWidth
            color: "transparent"
            border.width: 1.5
            border.color: Qt.alpha(ZvTheme.accent, 0.55 * root.lift)
            visible: root.lift > 0
        }

        Rectangle {
            anchors.fill: parent
            radius: ZvTheme.radius10
            color: ZvTheme.surfaceContainer
            opacity: root.lift
        }

        Row {
            anchors.fill: parent
            spacing: ZvTheme.space6

            // Also moves its row a place at a time with the arrow keys, keeping the focus.
            Item {
                id: handle

                function step(by) {
                    const to = root.rowIndex + by;
                    if (to < 0 || to >= root.list.count)
                        return;
                    root.list.focusedId = root.face.itemId;
                    root.moved(root.rowIndex, to);
                }

                objectName: "dragHandle_" + root.face.itemId
                width: 36
                height: 66
                activeFocusOnTab: true
                Accessible.role: Accessible.Grip
                Accessible.name: L10n.dragToReorderHint
                Accessible.focusable: true
                Accessible.onDecreaseAction: step(-1)
                Accessible.onIncreaseAction: step(1)
                Keys.onUpPressed: step(-1)
                Keys.onDownPressed: step(1)
                // The rows come back as new delegates after a move: once this one is in the
                // list, it takes the focus back.
                Component.onCompleted: {
                    if (root.list.focusedId === root.face.itemId)
                        Qt.callLater(() => handle.forceActiveFocus(Qt.OtherFocusReason));
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: ZvTheme.space2
                    radius: ZvTheme.radius6
                    color: "transparent"
                    border.width: 2
                    border.color: ZvTheme.accent
                    visible: handle.activeFocus
                }

                ZvIcon {
                    anchors.centerIn: parent
                    icon: ZvIcons.grip
                    size: 20
                    color: ZvTheme.textMuted
                }

                DragHandler {
                    id: drag

                    target: null
                    xAxis.enabled: false
                    onActiveChanged: {
                        if (active) {
                            root.list.draggedIndex = root.rowIndex;
                            root.list.targetIndex = root.rowIndex;
                            rise.from = 0;
                            rise.restart();
                            return;
                        }
                        const from = root.rowIndex;
                        const to = root.landing;
                        rise.stop();
                        root.lift = 0;
                        root.list.draggedIndex = -1;
                        root.list.targetIndex = -1;
                        if (to !== from)
                            root.moved(from, to);
                    }
                    onTranslationChanged: {
                        if (active)
                            root.list.targetIndex = root.landing;
                    }
                }
            }

            ZvLabel {
                objectName: "place"
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                text: root.face.place
                style: ZvTheme.text.caption.withColor(ZvTheme.textMuted)
                LayoutMirroring.enabled: false
                horizontalAlignment: Text.AlignLeft
            }

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.channel ? logoThumb : posterThumb
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 36 - 22 - 44 - 44 - 4 * 12
                spacing: ZvTheme.space1

                ZvContentText {
                    width: parent.width
                    text: root.face.name
                    style: ZvTheme.text.titleSmall.withSize(14.5)
                    maxLines: 1
                }

                ZvContentText {
                    width: parent.width
                    visible: text.length > 0
                    text: root.face.nowLine
                    style: ZvTheme.text.caption.withColor(ZvTheme.textMuted)
                    maxLines: 1
                }
            }

            ZvPressable {
                objectName: "removeFavorite_" + root.face.itemId
                width: 44
                height: 66
                pressedScale: 0.97
                button: true
                semanticLabel: L10n.removeFromFavorites
                onTap: root.remove()

                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    radius: width / 2
                    color: "transparent"
                    border.width: 1.8
                    border.color: ZvTheme.errorLight

                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 2
                        radius: height / 2
                        color: ZvTheme.errorLight
                    }
                }
            }
        }
    }

    Component {
        id: logoThumb

        ZvChannelLogo {
            name: root.face.name
            logo: root.face.image
            size: 44
        }
    }

    Component {
        id: posterThumb

        Item {
            width: 44
            height: 45

            ZvImage {
                anchors.centerIn: parent
                width: 30
                height: 45
                radius: ZvTheme.radius4
                source: root.face.image
            }
        }
    }
}
