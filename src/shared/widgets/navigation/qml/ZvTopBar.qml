import QtQuick
import Zelvo

// A brand bar over artwork: the brand at the start and the `actions` (icon buttons in practice)
// at the end, 2 apart, on a gradient that fades from the background's colour at 85 % at the top to
// nothing at the bottom. It is 58 high below the top inset; the brand sits 20 from the start edge
// and the actions 12 from the end edge, and the brand shrinks (never grows) to fit the room the
// actions leave.
//
//   ZvTopBar {
//       width: parent.width
//       actions: [
//           ZvIconButton { icon: ZvIcons.search; semanticLabel: L10n.search; ... },
//           ZvIconButton { icon: ZvIcons.settings; semanticLabel: L10n.settings; ... }
//       ]
//   }
Item {
    id: root

    // The brand lockup: the mark at 26 beside the wordmark at 15 unless replaced.
    property Component brand: ZvBrandLockup {
        markSize: 26
        wordSize: 15
    }
    property alias actions: actionRow.data
    // The window's top safe-area inset (the system's status strip): 0 on the desktop.
    property real insetTop: 0

    readonly property bool mirrored: LayoutMirroring.enabled
    // The width the brand may take: all but the paddings and the actions with their gap.
    readonly property real brandRoom: width - 20 - 12 - (actionRow.width > 0 ? actionRow.width + actionRow.spacing : 0)

    implicitHeight: ZvNav.topBarHeight(insetTop)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(ZvTheme.background, 0.85)
            }

            GradientStop {
                position: 1
                color: Qt.alpha(ZvTheme.background, 0)
            }
        }
    }

    Item {
        id: line

        y: root.insetTop
        width: root.width
        height: root.height - root.insetTop

        Loader {
            id: brandLoader

            objectName: "topBarBrand"
            x: root.mirrored ? line.width - 20 - width : 20
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.brand
            scale: ZvNav.scaleDownToFit(implicitWidth, root.brandRoom)
            transformOrigin: root.mirrored ? Item.Right : Item.Left
        }

        Row {
            id: actionRow

            objectName: "topBarActions"
            x: root.mirrored ? 12 : line.width - 12 - width
            anchors.verticalCenter: parent.verticalCenter
            spacing: ZvTheme.space1
        }
    }
}
