#include "features/player/channels/channel_panel_rows.h"

#include "features/live/channel_locks.h"

namespace zelvo {

QString channelPanelNumber(const Channel& channel) {
  return channel.number ? QString::number(*channel.number) : QString();
}

QString channelPanelProgramme(const Channel& channel, const QHash<QString, NowNext>& guide) {
  if (guide.isEmpty()) {
    return {};
  }
  const auto entry = guide.constFind(EpgRepository::guideIdOf(channel));
  return entry != guide.constEnd() && entry->now ? entry->now->title : QString();
}

ChannelPanelRow channelPanelRow(const Channel& channel, const ChannelPanelContext& context) {
  return {.id = channel.id,
          .number = channelPanelNumber(channel),
          .name = channel.name,
          .logo = channel.logo.value_or(QString()),
          .programme = channelPanelProgramme(channel, context.guide),
          .locked = isChannelLocked(channel, context.locks),
          .playing = channel.id == context.playingId};
}

int channelPanelInitialScroll(const QList<Channel>& channels, const QString& playingId) {
  for (qsizetype index = 0; index < channels.size(); ++index) {
    if (channels[index].id == playingId) {
      return index > kChannelPanelRowsAbovePlaying
                 ? int(index - kChannelPanelRowsAbovePlaying) * kChannelPanelRowHeight
                 : 0;
    }
  }
  return 0;
}

}  // namespace zelvo
