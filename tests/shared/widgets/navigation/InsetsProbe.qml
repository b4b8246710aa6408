import QtQuick
import Zelvo

// Reads the chrome insets as the snack layer does, and writes them as the shell does.
Item {
    readonly property real insetBottom: ZvChromeInsets.bottom

    function publish(value) {
        ZvChromeInsets.bottom = value;
    }
}
