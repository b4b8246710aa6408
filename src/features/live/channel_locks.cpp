#include "features/live/channel_locks.h"

namespace zelvo {

bool isChannelLocked(const Channel& channel, const QSet<LockKey>& locks) {
  if (locks.contains(LockKey{.kind = LockKind::channel, .itemId = channel.id})) {
    return true;
  }
  return channel.categoryId &&
         locks.contains(LockKey{.kind = LockKind::liveCategory, .itemId = *channel.categoryId});
}

QList<Channel> lockedChannels(const QList<Channel>& channels, const QSet<LockKey>& locks) {
  QList<Channel> locked;
  if (locks.isEmpty()) {
    return locked;
  }
  for (const Channel& channel : channels) {
    if (isChannelLocked(channel, locks)) {
      locked.append(channel);
    }
  }
  return locked;
}

}  // namespace zelvo
