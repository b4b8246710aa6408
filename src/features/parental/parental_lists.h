#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "data/db/data_enums.h"
#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"

namespace zelvo {

class AppLocalizations;
class ChannelNameIndex;

// A category the parental screen offers to lock: its row, how many items it holds (none until
// counted), and the kind of lock that covers it.
struct LockableCategory {
  MediaCategory category;
  std::optional<qint64> count;
  LockKind kind = LockKind::liveCategory;

  friend bool operator==(const LockableCategory&, const LockableCategory&) = default;
};

// The lock kind of a content kind's categories.
LockKind categoryLockKind(ContentKind kind);

// Whether the locks hold the category's own lock.
bool isLocked(const LockableCategory& entry, const QSet<LockKey>& locks);

// How many of the categories the locks hold.
int lockedCount(const QList<LockableCategory>& categories, const QSet<LockKey>& locks);

// The line under a category: its count in channels, movies or series, with " · hidden" after it
// for an adult category while the adult filter hides it; empty until the category is counted.
QString categorySubtitle(const AppLocalizations& l10n, const LockableCategory& entry,
                         bool adultFilter);

// The locked channels by number, those without one last.
QList<Channel> byChannelNumber(QList<Channel> channels);

// The line under a locked channel: its live category's name when that category is offered, and
// its number, joined with " · "; either may be absent.
QString lockedChannelSubtitle(const Channel& channel, const QList<LockableCategory>& categories);

// The rows the channel picker lists of `channels` (indices, in list order): those without a lock of
// their own whose lower-cased name contains the trimmed, lower-cased query, or whose number is
// written exactly as the query; all unlocked ones for an empty query. `names` is the index of the
// same list; it is read only for a query.
std::vector<int> pickableChannels(const QList<Channel>& channels, const ChannelNameIndex* names,
                                  const QSet<LockKey>& locks, const QString& query);

}  // namespace zelvo
