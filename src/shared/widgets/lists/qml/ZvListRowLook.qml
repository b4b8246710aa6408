import QtQuick
import Zelvo

// The look of a ZvListRow for one interaction: the highlight (white at 4 % while pressed, hovered
// or focused, over 140 ms, also under reduce motion), the focus ring while focused, and the
// parts laid out by ZvListMath.rowLayout from the start edge: the icon tile or `leading`, the title
// with its subtitle, the value (at most half the row's width and what the title leaves on its one
// line, elided), `trailing` and the chevron.
Item {
    id: row

    property string title
    // An icon of ZvIcons, or -1 for none.
    property int icon: -1
    property color iconColor: ZvTheme.textPrimary
    property color iconBackground: ZvTheme.surfaceContainerHigh
    property Item leading
    property string subtitle
    property string value
    property Item trailing
    property bool chevron: false
    // The corners of the highlight: a ZvGroup rounds them at its own corners.
    property real topCornerRadius: 0
    property real bottomCornerRadius: 0
    // The corner radius of the ZvGroup the row is in; 0 outside one.
    property real groupCornerRadius: 0
    property zvInteraction interaction

    readonly property bool hasStart: leading !== null || icon >= 0
    readonly property real startWidth: leading !== null ? leading.width : ZvListMath.rowIconTile
    readonly property zvListRowLayout layout: ZvListMath.rowLayout(
        width, hasStart ? startWidth : undefined, titleText.implicitWidth,
        value.length > 0 ? valueText.implicitWidth : undefined,
        trailing !== null ? trailing.width : undefined, chevron)
    readonly property bool highlighted: interaction.pressed || interaction.hovered || interaction.focused

    // The x of a part `partWidth` wide standing `offset` from the start edge.
    function fromStart(offset, partWidth) {
        return LayoutMirroring.enabled ? width - offset - partWidth : offset;
    }

    implicitWidth: 320
    implicitHeight: ZvListMath.rowHeight(Math.max(hasStart ? startSlot.height : 0, texts.height,
                                                  value.length > 0 ? valueText.height : 0,
                                                  trailingSlot.height,
                                                  chevron ? ZvListMath.rowChevronSize : 0))

    // The highlight, its corners rounded where the row meets a group's corners: a taller rounded
    // box cut by the row's rectangle.
    Item {
        anchors.fill: parent
        clip: row.topCornerRadius > 0 || row.bottomCornerRadius > 0

        Rectangle {
            objectName: "rowHighlight"
            y: row.topCornerRadius > 0 ? 0 : -radius
            width: parent.width
            height: parent.height + (row.topCornerRadius > 0 ? 0 : radius)
                    + (row.bottomCornerRadius > 0 ? 0 : radius)
            radius: Math.max(row.topCornerRadius, row.bottomCornerRadius)
            color: Qt.alpha(ZvTheme.white, row.highlighted ? 0.04 : 0)

            Behavior on color {
                ColorAnimation {
                    duration: ZvTheme.durationFast
                }
            }
        }
    }

    // The focus ring goes around the row, but a group clips its rows to its box: there it is drawn
    // inside the row, a pixel clear of the group's border, its corners following the group's.
    Item {
        readonly property real inset: row.groupCornerRadius > 0
                                      ? ZvTheme.focusRingGap + ZvTheme.focusRingWidth + 1 : 0

        anchors.fill: parent
        anchors.margins: inset

        ZvFocusRing {
            objectName: "rowFocusRing"
            radius: Math.max(0, row.groupCornerRadius - parent.inset)
            shown: row.interaction.focused
        }
    }

    Item {
        id: startSlot

        objectName: "rowStart"
        x: row.fromStart(row.layout.startX, width)
        y: (row.height - height) / 2
        width: row.startWidth
        height: row.leading !== null ? row.leading.height : ZvListMath.rowIconTile
        visible: row.hasStart

        Item {
            anchors.fill: parent
            children: row.leading !== null ? [row.leading] : []
        }

        Rectangle {
            objectName: "rowIconTile"
            anchors.fill: parent
            visible: row.leading === null && row.icon >= 0
            radius: ZvTheme.radius7
            color: row.iconBackground

            ZvIcon {
                anchors.centerIn: parent
                icon: Math.max(row.icon, 0)
                size: 18
                color: row.iconColor
            }
        }
    }

    Column {
        id: texts

        objectName: "rowTexts"
        x: row.fromStart(row.layout.titleX, width)
        y: (row.height - height) / 2
        width: row.layout.titleWidth

        ZvLabel {
            id: titleText

            objectName: "rowTitle"
            width: parent.width
            text: row.title
            style: ZvTheme.text.titleSmall
            color: ZvTheme.textPrimary
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        ZvLabel {
            objectName: "rowSubtitle"
            width: parent.width
            visible: row.subtitle.length > 0
            text: row.subtitle
            style: ZvTheme.text.caption
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    // Often content (a server, an account's name): it reads in its own direction, at the end.
    ZvContentText {
        id: valueText

        objectName: "rowValue"
        x: row.fromStart(row.layout.valueX, width)
        y: (row.height - height) / 2
        width: row.layout.valueWidth
        visible: row.value.length > 0
        text: row.value
        style: ZvTheme.text.bodySmall.withSize(13).withWeight(700)
        color: ZvTheme.textMuted
        alignment: ZvContentLayout.End
        maxLines: 1
        Accessible.ignored: true
    }

    Item {
        id: trailingSlot

        objectName: "rowTrailing"
        x: row.fromStart(row.layout.trailingX, width)
        y: (row.height - height) / 2
        width: row.trailing !== null ? row.trailing.width : 0
        height: row.trailing !== null ? row.trailing.height : 0
        children: row.trailing !== null ? [row.trailing] : []
    }

    ZvIcon {
        objectName: "rowChevron"
        x: row.fromStart(row.layout.chevronX, size)
        y: (row.height - size) / 2
        visible: row.chevron
        icon: ZvIcons.chevR
        size: ZvListMath.rowChevronSize
        color: ZvTheme.textMuted
    }
}
