import QtQuick
import Zelvo

// The tappable controls twice, once with a handler and once without, and a card that holds a
// button of its own, for what assistive technology reads of them.
Rectangle {
    id: root

    property int taps: 0
    property int cardTaps: 0

    color: "black"

    Column {
        x: 20
        y: 20
        spacing: 12

        ZvPressable {
            objectName: "pressableActing"
            width: 120
            height: 40
            button: true
            semanticLabel: "Open"
            onTap: root.taps += 1
        }

        ZvPressable {
            objectName: "pressableInert"
            width: 120
            height: 40
            button: true
            semanticLabel: "Open"
        }

        ZvButton {
            objectName: "buttonActing"
            label: "Save"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Sm
            onTap: root.taps += 1
        }

        ZvButton {
            objectName: "buttonInert"
            label: "Save"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Sm
        }

        ZvIconButton {
            objectName: "iconButtonInert"
            icon: ZvIcons.play
            semanticLabel: "Play"
            variant: ZvIconButtonVariant.Tonal
            size: ZvIconButtonSize.Md
        }

        ZvSwitch {
            objectName: "switchActing"
            semanticLabel: "Autoplay"
            onChanged: root.taps += 1
        }

        ZvSwitch {
            objectName: "switchInert"
            semanticLabel: "Autoplay"
        }

        ZvChip {
            objectName: "chipActing"
            label: "Drama"
            onTap: root.taps += 1
        }

        ZvChip {
            objectName: "chipInert"
            label: "Drama"
        }

        ZvPressable {
            objectName: "card"
            width: 200
            height: 60
            button: true
            semanticLabel: "Card"
            onTap: root.cardTaps += 1

            Item {
                anchors.fill: parent

                ZvButton {
                    objectName: "cardButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: "More"
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onTap: root.taps += 1
                }
            }
        }
    }
}
