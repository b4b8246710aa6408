import QtQuick
import Zelvo

// Icons as screens place them: bare, under an icon theme, with a label, and every icon of the set.
Rectangle {
    id: root

    function tint(color) {
        themed.ZvIconTheme.color = color;
    }

    color: "black"

    ZvIcon {
        objectName: "bare"
        icon: ZvIcons.pause
    }

    Row {
        id: themed

        y: 40
        ZvIconTheme.size: 18
        ZvIconTheme.color: "#FF7A3D"
        ZvIconTheme.opacity: 0.5

        Item {
            width: 20
            height: 20

            ZvIcon {
                objectName: "themed"
                icon: ZvIcons.play
            }
        }

        ZvIcon {
            objectName: "own"
            icon: ZvIcons.play
            size: 32
            color: "#7CC4FF"
        }
    }

    ZvIcon {
        objectName: "labelled"
        y: 80
        icon: ZvIcons.info
        semanticLabel: "Details"
    }

    Flow {
        y: 120
        width: root.width

        Repeater {
            model: ZvIcons.count

            ZvIcon {
                required property int index

                objectName: "icon_" + ZvIcons.displayName(index)
                icon: index
            }
        }
    }
}
