/*
 * Checks the channel's own key first, then its category's; the kind in each key tells equal ids
 * apart.
 */
#include "features/common/live/channel_locks.h"

namespace zelvo {

bool isChannelLocked(const Channel& channel, const QSet<LockKey>& locks) {
  if (locks.contains(LockKey{.kind = LockKind::channel, .itemId = channel.id})) {
    return true;
  }
  return channel.categoryId &&
         locks.contains(LockKey{.kind = LockKind::liveCategory, .itemId = *channel.categoryId});
}

}  // namespace zelvo
