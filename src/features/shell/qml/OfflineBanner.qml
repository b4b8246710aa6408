import QtQuick
import Zelvo

// Its content below a strip that shows only while the computer is offline: "No connection" after
// the wifi-off icon, in amber on a dark amber strip across the whole width. The strip opens and
// closes over 240 ms on the standard curve (also under reduced motion), pushing the content
// down rather than covering it; assistive technology hears an alert when it opens.
//
//   OfflineBanner {
//       anchors.fill: parent
//       Item { anchors.fill: parent }   // fills the room below the strip
//   }
Item {
    id: root

    default property alias content: body.data

    OfflineStatus {
        id: status

        onOfflineChanged: if (offline)
            ZvAccessibleAlert.raise(strip)
    }

    Rectangle {
        id: strip

        objectName: "offlineStrip"
        width: parent.width
        height: status.offline ? row.height : 0
        visible: height > 0
        clip: true
        color: ZvTheme.warningContainer
        Accessible.role: Accessible.AlertMessage
        Accessible.name: L10n.noConnection

        Behavior on height {
            NumberAnimation {
                duration: status.changeDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }

        // Held at the strip's bottom edge, so it slides in from the top as the strip opens.
        Item {
            id: row

            anchors.bottom: parent.bottom
            width: parent.width
            height: 40

            Row {
                anchors.centerIn: parent
                spacing: ZvTheme.space4

                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.wifiOff
                    size: 14
                    color: ZvTheme.warning
                }

                ZvLabel {
                    objectName: "offlineText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.noConnection
                    style: ZvTheme.text.bodySmall.withSize(12).withWeight(800).withColor(ZvTheme.warning)
                }
            }
        }
    }

    Item {
        id: body

        objectName: "offlineBannerContent"
        anchors.top: strip.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
