#pragma once

#include <QSet>

#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"

namespace zelvo {

// Whether the parental locks cover the channel: its own lock, or the lock of its live category.
// A channel without a category is locked by its own lock alone.
bool isChannelLocked(const Channel& channel, const QSet<LockKey>& locks);

}  // namespace zelvo
