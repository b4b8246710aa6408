import QtQuick
import Zelvo

// A horizontal content rail: a list of `height`, its items made on demand from `delegate` for
// `model`, only those within the rail's width (so the items and pictures off screen are never
// made or requested until a scroll brings them in), `gap` pixels between
// neighbours and none before the first or after the last, inside the start and end padding.
// Items may draw outside the rail (it does not clip), so lifted posters and shadows are not cut.
// In a mirrored layout the items run from the right and the paddings swap sides with them.
//
//   ZvRail { height: 196; gap: 12; startPadding: 20; endPadding: 20; model: movies; delegate: ZvPoster { … } }
ListView {
    id: root

    property real gap: ZvTheme.space6
    property real startPadding: 0
    property real endPadding: 0

    orientation: ListView.Horizontal
    clip: false
    reuseItems: true
    cacheBuffer: 0
    spacing: gap
    leftMargin: LayoutMirroring.enabled ? endPadding : startPadding
    rightMargin: LayoutMirroring.enabled ? startPadding : endPadding
    boundsBehavior: Flickable.StopAtBounds
}
