import QtQuick
import Zelvo

// One row of a grouped list: an icon tile (or a `leading` control) at the start, the title with
// its subtitle, then the `value` text, a `trailing` control and a chevron pointing to the end:
//
//   ZvListRow {
//       title: L10n.language
//       icon: ZvIcons.globe
//       value: L10n.english
//       chevron: true
//       onTap: page.pickLanguage()
//   }
//
// Without onTap the row is plain content: it takes no pointer or keyboard input and shows no
// highlight. With one it highlights white at 4 % while pressed, hovered or focused (over 140 ms,
// at once under reduce motion) and shows the focus ring while focused; it never shrinks. The value
// is at most half the row's width and ends in an ellipsis, so it never moves the title. Assistive
// technology reads the title, subtitle and value as one.
ZvPressable {
    id: row

    property string title
    // An icon of ZvIcons, or -1 for none.
    property int icon: -1
    property color iconColor: ZvTheme.textPrimary
    property color iconBackground: ZvTheme.surfaceContainerHigh
    // A control shown at the start in place of the icon tile.
    property Item leading
    property string subtitle
    property string value
    // A control shown after the value (a switch, for instance).
    property Item trailing
    property bool chevron: false
    // The corners of the highlight: a ZvGroup rounds them at its own corners.
    property real topCornerRadius: 0
    property real bottomCornerRadius: 0
    // The corner radius of the ZvGroup the row is in, set by the group; 0 outside one.
    property real groupCornerRadius: 0

    implicitWidth: look.implicitWidth
    implicitHeight: look.implicitHeight
    // A button while it acts; plain content without onTap.
    button: interaction.enabled
    dimWhenDisabled: false
    opacity: enabled ? 1 : ZvTheme.disabledOpacity
    semanticLabel: [title, subtitle, value].filter(text => text.length > 0).join(", ")

    ZvListRowLook {
        id: look

        anchors.fill: parent
        title: row.title
        icon: row.icon
        iconColor: row.iconColor
        iconBackground: row.iconBackground
        leading: row.leading
        subtitle: row.subtitle
        value: row.value
        trailing: row.trailing
        chevron: row.chevron
        topCornerRadius: row.topCornerRadius
        bottomCornerRadius: row.bottomCornerRadius
        groupCornerRadius: row.groupCornerRadius
        interaction: row.interaction
    }
}
