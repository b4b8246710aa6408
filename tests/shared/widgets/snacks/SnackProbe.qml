import QtQuick
import Zelvo

// A page that counts taps, with snacks shown from QML; the stage's overlay layer shows them.
Rectangle {
    id: root

    property int pageTaps: 0
    property int undone: 0

    function showUndo() {
        ZvSnackHost.showZvSnack(ZvIcons.heart, "Removed from favourites", {
            actionLabel: "Undo",
            iconColor: "#FF0000",
            onAction: () => root.undone += 1,
            tone: ZvSnackTone.info
        });
    }

    function showLabelOnly() {
        ZvSnackHost.showZvSnack(ZvIcons.heart, "Removed from favourites", { actionLabel: "Undo" });
    }

    function showPlain() {
        ZvSnackHost.showZvSnack(ZvIcons.check, "Saved");
    }

    color: "black"

    MouseArea {
        objectName: "page"
        anchors.fill: parent
        onClicked: root.pageTaps += 1
    }
}
