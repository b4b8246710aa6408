import QtQuick
import Zelvo

// The heart toggle: a filled accent heart while `isFavorite`, an outlined light one otherwise,
// centred in a `size` square. A tap (or Return, Enter, Space, Select) reports the opposite
// through `changed`; the button never changes itself, its owner passes the new state back:
//
//   ZvFavoriteButton {
//       isFavorite: channel.favorite
//       onChanged: (favorite) => library.setFavorite(channel.id, favorite)
//   }
//
// When `isFavorite` turns on, an accent ring spreads and fades behind the heart and the heart
// pops (900 ms), unless motion is reduced; turning it off never animates. The hearts cross-fade
// over 140 ms. Pressed, it shrinks to 0.9. Without a handler it takes no input and shows at 0.4.
// Assistive technology reads a toggle button, "Add to favorites" or "Remove from favorites".
ZvSwitchBase {
    id: root

    property bool isFavorite: false
    property real iconSize: 22
    property real size: 40
    // The pop's value, 0 to 1, while it runs.
    property real burstValue: 0
    readonly property bool bursting: burst.running
    readonly property real ringProgress: ZvListMath.favoriteRingProgress(burstValue)
    readonly property bool scales: !ZvTheme.reduceMotion

    value: isFavorite
    implicitWidth: size
    implicitHeight: size
    scale: scales && interaction.pressed ? 0.9 : 1
    opacity: interaction.enabled ? 1 : ZvTheme.disabledOpacity

    // The state it was created with is no change.
    onIsFavoriteChanged: {
        if (created.done && isFavorite && !ZvTheme.reduceMotion)
            burst.restart();
    }
    Component.onCompleted: created.done = true

    QtObject {
        id: created

        property bool done: false
    }

    Behavior on scale {
        enabled: root.scales

        NumberAnimation {
            duration: ZvTheme.pressScaleDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZvTheme.standardCurve
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: isFavorite ? L10n.removeFromFavorites : L10n.addToFavorites
    Accessible.focusable: interaction.enabled
    Accessible.checkable: true
    Accessible.checked: isFavorite
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()

    NumberAnimation {
        id: burst

        target: root
        property: "burstValue"
        from: 0
        to: 1
        duration: ZvTheme.durationSlowest
    }

    ZvFocusRing {
        radius: root.size / 2
        shown: root.interaction.focused
    }

    Rectangle {
        objectName: "favoriteRing"
        anchors.centerIn: parent
        width: 1.55 * root.iconSize
        height: width
        radius: width / 2
        visible: root.bursting && ZvListMath.favoriteRingShown(root.ringProgress)
        color: "transparent"
        border.width: 2
        border.color: ZvTheme.accent
        scale: ZvListMath.favoriteRingScale(root.ringProgress)
        opacity: ZvListMath.favoriteRingOpacity(root.ringProgress)
    }

    Item {
        objectName: "favoriteHeart"
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        scale: root.bursting ? ZvListMath.favoritePopScale(root.burstValue) : 1

        ZvIcon {
            objectName: "favoriteOutline"
            icon: ZvIcons.heart
            size: root.iconSize
            color: ZvTheme.textPrimary
            opacity: root.isFavorite ? 0 : 1

            Behavior on opacity {
                NumberAnimation {
                    duration: ZvTheme.durationFast
                }
            }
        }

        ZvIcon {
            objectName: "favoriteFilled"
            icon: ZvIcons.heartFill
            size: root.iconSize
            color: ZvTheme.accent
            opacity: root.isFavorite ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: ZvTheme.durationFast
                }
            }
        }
    }
}
