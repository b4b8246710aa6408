/*
 * Computes the panel's opening offset: row 5 gives (5 - 2) * 60 = 180, row 2 gives 0.
 */
#include "features/player/channels/channel_panel_rows.h"

namespace zelvo {

int channelPanelInitialScroll(int playingRow) {
  return playingRow > kChannelPanelRowsAbovePlaying
             ? (playingRow - kChannelPanelRowsAbovePlaying) * kChannelPanelRowHeight
             : 0;
}

}  // namespace zelvo
