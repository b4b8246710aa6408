import QtQuick
import QtQuick.Window
import Zelvo

// The root view: the theme's application-wide defaults, dark stage, shared shimmer clock,
// interface language and mirroring, and the overlay layer above the pages. For now the pages show
// the brand name; the router and shell take its place.
Rectangle {
    id: root

    objectName: "zelvoApp"
    color: ZvTheme.canvas
    implicitWidth: 1280
    implicitHeight: 800

    // First, so that every text and control below is made with the theme's font and palette.
    ZvApplicationTheme {
        objectName: "applicationTheme"
    }

    Binding {
        target: root.Window.window
        when: root.Window.window !== null
        property: "title"
        value: L10n.zelvo
    }

    // One shimmer clock for every skeleton of the application.
    ZvShimmerScope {
        anchors.fill: parent

        ZvLocaleFrame {
            anchors.fill: parent

            Item {
                id: pages

                anchors.fill: parent

                ZvLabel {
                    objectName: "brandName"
                    anchors.centerIn: parent
                    text: L10n.zelvo
                    style: ZvTheme.text.display
                }
            }

            // Dialogs, sheets and snacks, above the pages.
            ZvOverlayLayer {
                objectName: "overlayLayer"
                anchors.fill: parent
                backdrop: pages
            }
        }
    }
}
