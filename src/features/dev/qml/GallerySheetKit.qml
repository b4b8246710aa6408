import QtQuick
import Zelvo

// Kit C9: a sort sheet drawn in place and the button that opens it for real; both show the
// kit's chosen order.
Column {
    id: root

    required property GalleryViewModel gallery
    readonly property var sorts: [{
            "icon": ZvIcons.list,
            "label": "Channel number"
        }, {
            "icon": ZvIcons.translate,
            "label": "Name A–Z"
        }, {
            "icon": ZvIcons.history,
            "label": "Recently watched"
        }, {
            "icon": ZvIcons.heart,
            "label": "Favorites first"
        }]

    spacing: ZvTheme.space7

    // The four rows; `pick` gets the index of the row tapped.
    component SortRows: Column {
        id: rows

        property string prefix
        signal pick(int index)

        Repeater {
            model: root.sorts

            ZvSheetOption {
                required property var modelData
                required property int index

                objectName: rows.prefix + index
                width: rows.width
                icon: modelData.icon
                label: modelData.label
                selected: index === root.gallery.sortIndex
                onTap: rows.pick(index)
            }
        }
    }

    Rectangle {
        width: parent.width
        height: drawn.height + 12
        radius: ZvTheme.radius14
        color: ZvTheme.sheet

        // The top border: a line of light along the upper edge.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.alpha(ZvTheme.white, 0.14)
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height - parent.radius
            color: ZvTheme.sheet
        }

        Column {
            id: drawn

            x: 8
            width: parent.width - 16

            Item {
                width: parent.width
                height: 10 + 4 + 6

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    width: 40
                    height: 4
                    radius: ZvTheme.radius3
                    color: Qt.alpha(ZvTheme.white, 0.22)
                }
            }

            Item {
                width: 1
                height: 6
            }

            ZvLabel {
                x: 12
                width: parent.width - 24
                text: "Sort channels"
                style: ZvTheme.text.title
            }

            Item {
                width: 1
                height: 10
            }

            SortRows {
                width: parent.width
                prefix: "drawnSort_"
                onPick: index => root.gallery.sortIndex = index
            }
        }
    }

    ZvButton {
        objectName: "openSheet"
        label: "Open sheet"
        variant: ZvButtonVariant.Tonal
        size: ZvButtonSize.Md
        onTap: {
            const handle = ZvOverlays.showSheet(opened, {}, "Sort channels");
            handle.finished.connect(root.gallery, root.gallery.sortChosen);
        }
    }

    Component {
        id: opened

        SortRows {
            id: sheetRows

            prefix: "sheetSort_"
            onPick: index => ZvOverlays.pop(sheetRows, index)
        }
    }
}
