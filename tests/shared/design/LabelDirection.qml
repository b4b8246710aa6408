import QtQuick
import Zelvo

// Two labels in one style on a plain ground: a message and, below it, the part it begins with.
Rectangle {
    id: root

    property string message
    property string lead

    color: "black"

    Column {
        width: root.width

        ZvLabel {
            objectName: "message"
            width: parent.width
            style: ZvTheme.text.body.withColor("white")
            text: root.message
        }

        ZvLabel {
            objectName: "lead"
            width: parent.width
            style: ZvTheme.text.body.withColor("white")
            text: root.lead
        }
    }
}
