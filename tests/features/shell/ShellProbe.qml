import QtQuick
import Zelvo

// The shell with a long list as every branch's page, counting the pages it makes. A page goes
// back to its first row when its branch is reset.
AppShell {
    id: probe

    property int created: 0

    pages: [listPage, listPage, listPage, listPage, listPage, listPage, listPage]

    Component {
        id: listPage

        ListView {
            // After its branch: "list_branch_0", …
            objectName: "list_" + (parent ? parent.objectName : "")
            model: 1000
            clip: true
            Component.onCompleted: probe.created += 1

            function resetToRoot() {
                positionViewAtBeginning();
            }

            delegate: Text {
                required property int index

                objectName: "row_" + index
                width: ListView.view.width
                height: 48
                color: "white"
                text: "Row " + index
            }
        }
    }
}
