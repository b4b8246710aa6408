import QtQuick
import Zelvo

// The "/pin" location: the PIN entry in the location's mode, without a pill. It pops itself with
// whether the PIN was verified, stored or turned off, or, on success with `next`, gives its place
// to that location.
Item {
    id: root

    // The location's "mode" query parameter; verify unless it names another mode.
    property string mode
    // Where to go on success instead of back; none when empty.
    property string next

    objectName: "pinEntryScreen"

    PinEntryView {
        anchors.fill: parent
        mode: root.mode
        onDone: ok => {
            if (ok && root.next.length > 0)
                ZelvoRouter.replace(root.next);
            else
                ZelvoRouter.pop(ok);
        }
    }
}
