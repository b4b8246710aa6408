import QtQuick
import Zelvo

// Media controls as screens place them: channel rows (playing and locked, plain, with a hostile
// name, with a programme too long for its time range), posters (locked with progress, plain with
// progress), channel logos with and without a picture, a tile, a chip showing the hostile name and
// a long rail of posters. Counts what the controls call.
Rectangle {
    id: root

    // The test server's address, ending in "/".
    property string server
    property string hostileName
    property int taps: 0
    property int longPresses: 0
    property int favoriteTaps: 0
    property int actionTaps: 0
    property bool favorite: false

    color: "black"

    Column {
        x: 10
        y: 10
        width: 370
        spacing: 8

        ZvChannelRow {
            objectName: "row"
            width: parent.width
            numberText: "12"
            name: "News One"
            subtitle: "Evening news"
            playing: true
            locked: true
            favorite: root.favorite
            favoriteAction: () => {
                root.favoriteTaps += 1;
            }
            onTap: root.taps += 1
            onLongPress: root.longPresses += 1
        }

        ZvChannelRow {
            objectName: "plainRow"
            width: parent.width
            numberText: "7"
            name: "Music"
            onTap: root.taps += 1
        }

        ZvChannelRow {
            objectName: "hostileRow"
            width: parent.width
            numberText: "1"
            name: root.hostileName
            subtitle: root.hostileName
            logo: ""
        }

        ZvChannelRow {
            objectName: "timedRow"
            width: parent.width
            numberText: "3"
            name: "Cinema Classics"
            subtitle: "The Long Goodbye, a private eye in Los Angeles"
            subtitleEnd: " · \u206619:55\u201321:50\u2069"
            progress: 0.5
        }

        Row {
            spacing: 12

            ZvPoster {
                objectName: "lockedPoster"
                width: 90
                title: "Night Train"
                progress: 0.5
                locked: true
                onTap: root.taps += 1
            }

            ZvPoster {
                objectName: "poster"
                width: 90
                title: root.hostileName
                progress: 0.5
                onTap: root.taps += 1
            }

            ZvChannelLogo {
                objectName: "logoWithout"
                size: 36
                name: "Nova Sports 1"
            }

            ZvChannelLogo {
                objectName: "logoMissing"
                size: 40
                name: "Nova Sports News"
                logo: root.server + "missing.png"
            }

            ZvChannelTile {
                objectName: "tile"
                name: "Nova Sports 1"
                onTap: root.taps += 1
            }
        }

        ZvChip {
            objectName: "hostileChip"
            label: root.hostileName
        }

        ZvSectionHeader {
            objectName: "header"
            width: parent.width
            title: "Continue watching"
            actionLabel: "See all"
            onActionTap: root.actionTaps += 1
        }

        Row {
            spacing: 12

            ZvSectionHeader {
                objectName: "plainHeader"
                width: 150
                title: "Popular"
            }

            ZvThumb {
                objectName: "thumb"
                width: 160
                radius: 12
                progress: 0.25
                bottomEndText: "42:10"
                semanticLabel: "Episode 3"
                onTap: root.taps += 1
            }
        }

        ZvRail {
            objectName: "rail"
            width: parent.width
            height: 120
            gap: 12
            startPadding: 16
            endPadding: 16
            model: 1000
            delegate: ZvPoster {
                required property int index

                objectName: "railPoster"
                width: 80
                title: "Film " + index
            }
        }
    }
}
