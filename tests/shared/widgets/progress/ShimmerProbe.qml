import QtQuick
import Zelvo

// Two skeletons under a scope, one that the test hides and shows and one that it creates and
// destroys, and a third skeleton beside the scope, under none.
Rectangle {
    id: root

    property bool firstShown: true
    property bool secondMade: true

    color: "black"

    ZvShimmerScope {
        objectName: "scope"
        x: 20
        y: 20
        width: 200
        height: 60

        Column {
            spacing: 10

            ZvSkeleton {
                objectName: "first"
                width: 200
                height: 20
                radius: 6
                visible: root.firstShown
            }

            Loader {
                active: root.secondMade

                sourceComponent: ZvSkeleton {
                    objectName: "second"
                    width: 200
                    height: 20
                    radius: 6
                }
            }
        }
    }

    ZvSkeleton {
        objectName: "unscoped"
        x: 20
        y: 100
        width: 200
        height: 20
    }
}
