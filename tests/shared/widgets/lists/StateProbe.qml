import QtQuick
import Zelvo

// State views with and without actions, a pulsing emblem that can be hidden, two favourite
// buttons (one whose owner passes the new state back, one whose owner ignores it, one nobody
// listens to) and a play glow that can be hidden.
Rectangle {
    id: root

    property bool emblemShown: true
    property bool glowShown: true
    property bool favorite: false
    property var favoriteReports: []
    property var ignoredReports: []

    color: "black"

    ZvStateView {
        objectName: "bareView"
        x: 10
        y: 10
        width: 300
        emblem: ZvStateEmblem {
            objectName: "bareEmblem"
            icon: ZvIcons.search
        }
        title: "Nothing here yet"
        body: "Add a playlist to start watching."
    }

    ZvStateView {
        objectName: "fullView"
        x: 330
        y: 10
        width: 300
        visible: root.emblemShown
        titleSize: 20
        emblem: ZvStateEmblem {
            objectName: "pulsingEmblem"
            icon: ZvIcons.wifiOff
            pulse: true
            glow: ZvTheme.accent
        }
        title: "You are offline"
        body: "Check your connection."
        detail: "HTTP 503 · إعادة"
        extras: [
            Rectangle {
                objectName: "narrowExtra"
                width: 80
                height: 20
                color: "teal"
            },
            Rectangle {
                objectName: "wideExtra"
                width: 160
                height: 30
                color: "teal"
            }
        ]
        actions: [
            ZvButton {
                objectName: "retryAction"
                label: "Retry"
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                onTap: {}
            },
            ZvButton {
                objectName: "settingsAction"
                label: "Settings"
                variant: ZvButtonVariant.Tonal
                size: ZvButtonSize.Md
                onTap: {}
            }
        ]
    }

    Row {
        x: 10
        y: 500
        spacing: 20

        ZvFavoriteButton {
            objectName: "favorite"
            isFavorite: root.favorite
            onChanged: favorite => {
                root.favoriteReports = root.favoriteReports.concat([favorite]);
                root.favorite = favorite;
            }
        }

        ZvFavoriteButton {
            objectName: "ignoringFavorite"
            onChanged: favorite => root.ignoredReports = root.ignoredReports.concat([favorite])
        }

        ZvFavoriteButton {
            objectName: "inertFavorite"
            isFavorite: true
        }

        ZvPlayGlow {
            objectName: "playGlow"
            visible: root.glowShown

            Rectangle {
                width: 56
                height: 56
                radius: 28
                color: ZvTheme.accent
            }
        }
    }
}
