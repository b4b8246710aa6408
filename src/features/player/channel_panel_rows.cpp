/*
 * Joins each channel with its guide entry, its lock state and the playing id into a row for
 * display, and finds the scroll offset that brings the playing channel into view. Rows keep the
 * order of the channels, so an index means the same in both lists.
 */
#include "features/player/channel_panel_rows.h"

#include "features/live/channel_locks.h"

namespace zelvo {

QList<ChannelPanelRow> channelPanelRows(const ChannelPanelSources& sources) {
  QList<ChannelPanelRow> rows;
  rows.reserve(sources.channels.size());
  for (const Channel& channel : sources.channels) {
    const auto guide = sources.guide.constFind(EpgRepository::guideIdOf(channel));
    // A guide entry can exist without a current programme; both cases leave the programme text
    // empty.
    const bool hasProgramme = guide != sources.guide.constEnd() && guide->now.has_value();
    rows.append({.id = channel.id,
                 .number = channel.number ? QString::number(*channel.number) : QString(),
                 .name = channel.name,
                 .logo = channel.logo.value_or(QString()),
                 .programme = hasProgramme ? guide->now->title : QString(),
                 .locked = isChannelLocked(channel, sources.locks),
                 .playing = channel.id == sources.playingId});
  }
  return rows;
}

int channelPanelInitialScroll(const QList<Channel>& channels, const QString& playingId) {
  for (qsizetype index = 0; index < channels.size(); ++index) {
    if (channels[index].id == playingId) {
      // Rows near the top give 0, as the subtraction would otherwise turn negative.
      return index > kChannelPanelRowsAbovePlaying
                 ? int(index - kChannelPanelRowsAbovePlaying) * kChannelPanelRowHeight
                 : 0;
    }
  }
  return 0;
}

}  // namespace zelvo
