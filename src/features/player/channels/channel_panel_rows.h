#pragma once

namespace zelvo {

// Every row of the channel panel is this tall, so that a scroll offset is a row count.
inline constexpr int kChannelPanelRowHeight = 60;
// How many rows stay above the playing channel when the panel opens scrolled to it.
inline constexpr int kChannelPanelRowsAbovePlaying = 2;

// Where the list starts when the panel opens, before the view clamps it to its extent: the
// playing channel (at `playingRow`, -1 when it is not listed) as the third row, or the top when it
// is among the first three or not listed.
int channelPanelInitialScroll(int playingRow);

}  // namespace zelvo
