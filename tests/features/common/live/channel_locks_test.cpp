/*
 * Runs isChannelLocked over a table of channels, first against one lock set and then against an
 * empty one, to pin down that a lock counts only when both its kind and its id match.
 */
#include "features/common/live/channel_locks.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(IsChannelLockedTest, AChannelIsLockedByItsOwnLockOrItsLiveCategorysLock) {
  // The ids overlap across kinds, so a lookup by id alone would fail: c2 in category films meets
  // only a movie lock, and c2 in category c1 only a channel lock.
  const QSet<LockKey> locks{{.kind = LockKind::channel, .itemId = u"c1"_s},
                            {.kind = LockKind::liveCategory, .itemId = u"news"_s},
                            {.kind = LockKind::movieCategory, .itemId = u"films"_s},
                            {.kind = LockKind::channel, .itemId = u"news"_s}};
  const struct {
    const char* what;
    QString id;
    std::optional<QString> categoryId;
    bool locked;
  } cases[] = {
      {"its own lock", u"c1"_s, u"sport"_s, true},
      {"its own lock, no category", u"c1"_s, std::nullopt, true},
      {"its category's lock", u"c2"_s, u"news"_s, true},
      {"no category: only its own lock counts", u"c2"_s, std::nullopt, false},
      {"a movie category of the same id", u"c2"_s, u"films"_s, false},
      {"a channel lock named like its category", u"c2"_s, u"c1"_s, false},
      {"no lock at all", u"c3"_s, u"sport"_s, false},
  };
  for (const auto& item : cases) {
    const Channel channel{.id = item.id, .categoryId = item.categoryId};
    EXPECT_EQ(isChannelLocked(channel, locks), item.locked) << item.what;
    // Without locks every row must be unlocked, so a true above comes from the set.
    EXPECT_FALSE(isChannelLocked(channel, {})) << item.what;
  }
}

}  // namespace
}  // namespace zelvo
