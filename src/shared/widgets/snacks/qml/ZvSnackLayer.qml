import QtQuick
import Zelvo

// Shows the snack messages of ZvSnackHost over everything else: the overlay layer puts it above
// dialogs and sheets, filling the window. The first snack layer of a container shows its snacks;
// another shows none. It takes no input itself; each card does.
//
// A snack's card is 14 from the left and right edges, at most 560 wide and centred, its bottom at
// the offset its host worked out when it was shown. It enters over 240 ms and leaves over 140 ms
// on the standard curve, fading and (unless motion is reduced) rising 14 pixels; the exit ends in
// the snack's removal. Swiped down far or fast enough, it is removed at once; otherwise it springs
// back. A snack entering raises an accessibility alert on its card.
ZvSnackLayerBase {
    id: root

    objectName: "snackLayer"

    Repeater {
        model: root.model

        delegate: Item {
            id: view

            required property ZvShownSnack snack
            // 0 hidden to 1 shown, linear in time; the motion eases it.
            property real progress: 0
            // How far a swipe in progress has moved the card down.
            property real swipeOffset: 0

            objectName: "snackView"
            width: ZvSnackLayout.cardWidth(root.width)
            height: card.implicitHeight
            x: (root.width - width) / 2
            y: root.height - snack.bottomOffset - height + swipeOffset
               + ZvSnackLayout.shiftAt(progress, ZvTheme.reduceMotion)
            opacity: ZvSnackLayout.opacityAt(progress)

            Component.onCompleted: {
                enter.start();
                ZvAccessibleAlert.raise(card);
            }

            // The card is solid: a tap on it never reaches what lies below.
            MouseArea {
                anchors.fill: parent
            }

            ZvSnack {
                id: card

                objectName: "snackCard"
                width: parent.width
                icon: view.snack.icon
                message: view.snack.message
                tone: view.snack.tone
                iconColor: view.snack.iconColor
                actionLabel: view.snack.actionLabel
                actionEnabled: view.snack.hasAction
                onActionTriggered: view.snack.act()
            }

            DragHandler {
                target: null
                xAxis.enabled: false
                onTranslationChanged: {
                    if (active)
                        view.swipeOffset = Math.max(0, translation.y);
                }
                // On release the centroid still holds the pointer's last speed (pixels per second).
                onActiveChanged: {
                    if (active)
                        return;
                    if (ZvSnackLayout.swipeCompletes(view.swipeOffset, view.height, centroid.velocity.y))
                        view.snack.remove();
                    else
                        view.swipeOffset = 0;
                }
            }

            NumberAnimation {
                id: enter

                target: view
                property: "progress"
                to: 1
                duration: ZvSnackLayout.enterDuration
            }

            NumberAnimation {
                id: exit

                target: view
                property: "progress"
                to: 0
                onFinished: view.snack.remove()
            }

            Connections {
                target: view.snack

                function onShownChanged() {
                    if (view.snack.shown)
                        return;
                    enter.stop();
                    exit.duration = ZvSnackLayout.exitDuration(view.progress);
                    exit.start();
                }
            }
        }
    }
}
