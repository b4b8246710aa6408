import QtQuick
import Zelvo

// What a location that matches no route shows: the emblem, "Page not found", the location as it
// was asked for, and the way back (the page below, or the start when there is none).
Item {
    id: page

    property string location

    objectName: "pageNotFoundPage"

    ZvStateView {
        objectName: "pageNotFoundState"
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 420)
        emblem: ZvStateEmblem {
            icon: ZvIcons.link
        }
        title: L10n.pageNotFound
        body: L10n.nothingIsAtThisAddress
        detail: page.location
        actions: [
            ZvButton {
                objectName: "pageNotFoundBack"
                label: L10n.back
                icon: ZvIcons.back
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                onTap: ZelvoRouter.back()
            }
        ]
    }
}
