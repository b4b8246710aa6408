import QtQuick
import Zelvo

// A row of a channel list, 66 high: the number, the logo, the name with its quality, playing and
// PIN marks, the subtitle (the programme) with its progress, and the favourite heart at the end.
//
//   ZvChannelRow {
//       numberText: "12"; name: channel.name; logo: channel.logo; subtitle: channel.programme
//       playing: channel.id === player.channelId
//       favorite: channel.favorite
//       favoriteAction: () => library.toggleFavorite(channel.id)
//       onTap: player.play(channel.id)
//       onLongPress: menu.open(channel.id)
//   }
//
// A `subtitleEnd` (" · 19:55–20:45") follows the subtitle at its full width and the subtitle
// gives way to it. Name and subtitle are the channel's own texts, shown as plain text in their own
// direction.
// Assistive technology reads the row as one button: "12, News One, Evening news, Now playing,
// Locked"; the heart is a toggle of its own. Without a favoriteAction the heart is shown but does
// nothing.
ZvPressable {
    id: root

    property string numberText
    property string name
    property string logo
    // A zvLogoGradient, or undefined for the one chosen by name.
    property var gradient
    property string quality
    property string subtitle
    // What ends the subtitle's line and is never cut, such as the programme's time range.
    property string subtitleEnd
    // 0 to 1, or undefined for none.
    property var progress
    property bool playing: false
    property bool locked: false
    property bool favorite: false
    // A function called when the heart is tapped, or undefined.
    property var favoriteAction
    // Whether the row has the heart at all.
    property bool showsFavorite: true

    implicitWidth: 360
    implicitHeight: 66
    pressedScale: 0.985
    button: true
    dimWhenDisabled: false
    semanticLabel: ZvMediaStyle.rowLabel([numberText, name, subtitle + subtitleEnd, playing ? L10n.nowPlaying : "",
                                          locked ? L10n.locked : ""])

    ZvChannelRowLook {
        anchors.fill: parent
        numberText: root.numberText
        name: root.name
        logo: root.logo
        gradient: root.gradient
        quality: root.quality
        subtitle: root.subtitle
        subtitleEnd: root.subtitleEnd
        progress: root.progress
        playing: root.playing
        locked: root.locked
        favorite: root.favorite
        favoriteAction: root.favoriteAction
        showsFavorite: root.showsFavorite
        interaction: root.interaction
    }
}
