#include "data/repositories/lock_repository.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

#include "core/failure/failure.h"
#include "data/db/tables.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::waitUntil;
using Locks = QSet<LockKey>;

class LockRepositoryTest : public ::testing::Test {
 protected:
  LockRepositoryTest() {
    auto adding = database->write([](db::Writer& writer) {
      for (const QString& id : {u"a"_s, u"b"_s}) {
        writer.insert<db::AccountsTable>({.id = id,
                                          .name = u"Account "_s + id,
                                          .kind = AccountKind::xtream,
                                          .createdAt = QDateTime::fromSecsSinceEpoch(1000)});
      }
    });
    testing::waitFor(std::move(adding));
  }

  void setLocked(const QString& accountId, LockKind kind, const QString& itemId, bool locked) {
    testing::waitFor(repository.setLocked(accountId, kind, itemId, locked));
  }

  // The account's locks as a fresh watch sees them first.
  Locks locksOf(const QString& accountId) {
    const auto watched = repository.watchLocks(accountId);
    EXPECT_TRUE(waitUntil([&] { return watched->runCount() == 1; }));
    EXPECT_EQ(watched->error(), nullptr);
    return watched->value().value_or(Locks{{LockKind::channel, u"not read"_s}});
  }

  qint64 rowCount() {
    auto counting = database->read(
        [](db::Reader& reader) { return reader.queryInt("SELECT COUNT(*) FROM content_locks"); });
    return testing::waitFor(std::move(counting));
  }

  QTemporaryDir folder;
  std::shared_ptr<ZelvoDatabase> database =
      std::make_shared<ZelvoDatabase>(folder.filePath(u"zelvo.sqlite"_s), folder.path());
  LockRepository repository{database};
};

TEST_F(LockRepositoryTest, AnAccountWithoutLocksHasNone) {
  EXPECT_EQ(locksOf(u"a"_s), Locks{});
}

TEST_F(LockRepositoryTest, LockingTwiceKeepsOneLock) {
  setLocked(u"a"_s, LockKind::channel, u"7"_s, true);
  setLocked(u"a"_s, LockKind::channel, u"7"_s, true);
  EXPECT_EQ(rowCount(), 1);
  EXPECT_EQ(locksOf(u"a"_s), (Locks{{LockKind::channel, u"7"_s}}));
}

TEST_F(LockRepositoryTest, UnlockingRemovesExactlyThatLock) {
  setLocked(u"a"_s, LockKind::channel, u"7"_s, true);
  setLocked(u"a"_s, LockKind::liveCategory, u"7"_s, true);
  setLocked(u"a"_s, LockKind::movieCategory, u"7"_s, false);  // never locked: no-op
  setLocked(u"a"_s, LockKind::channel, u"8"_s, false);        // never locked: no-op
  EXPECT_EQ(locksOf(u"a"_s),
            (Locks{{LockKind::channel, u"7"_s}, {LockKind::liveCategory, u"7"_s}}));

  setLocked(u"a"_s, LockKind::channel, u"7"_s, false);
  EXPECT_EQ(locksOf(u"a"_s), (Locks{{LockKind::liveCategory, u"7"_s}}));
}

TEST_F(LockRepositoryTest, LocksOfOtherAccountsNeverAppear) {
  setLocked(u"a"_s, LockKind::seriesCategory, u"s"_s, true);
  setLocked(u"b"_s, LockKind::seriesCategory, u"s"_s, true);
  setLocked(u"b"_s, LockKind::channel, u"9"_s, true);
  EXPECT_EQ(locksOf(u"a"_s), (Locks{{LockKind::seriesCategory, u"s"_s}}));
  EXPECT_EQ(locksOf(QString()), Locks{});

  setLocked(u"b"_s, LockKind::seriesCategory, u"s"_s, false);
  EXPECT_EQ(locksOf(u"a"_s), (Locks{{LockKind::seriesCategory, u"s"_s}}));
}

TEST_F(LockRepositoryTest, TheWatchFollowsEveryChange) {
  const auto watched = repository.watchLocks(u"a"_s);
  ASSERT_TRUE(waitUntil([&] { return watched->value() == Locks{}; }));

  setLocked(u"a"_s, LockKind::channel, u"7"_s, true);
  ASSERT_TRUE(waitUntil([&] { return watched->value() == Locks{{LockKind::channel, u"7"_s}}; }));
  setLocked(u"a"_s, LockKind::channel, u"7"_s, false);
  ASSERT_TRUE(waitUntil([&] { return watched->value() == Locks{}; }));
}

TEST_F(LockRepositoryTest, LocksGoWithTheirAccount) {
  setLocked(u"a"_s, LockKind::channel, u"7"_s, true);
  setLocked(u"b"_s, LockKind::channel, u"7"_s, true);
  const auto watched = repository.watchLocks(u"a"_s);
  ASSERT_TRUE(waitUntil([&] { return watched->value() && !watched->value()->isEmpty(); }));

  auto deleting = database->write([](db::Writer& writer) {
    writer.remove<db::AccountsTable>(db::Condition{"id = ?", {u"a"_s}});
  });
  testing::waitFor(std::move(deleting));
  EXPECT_TRUE(waitUntil([&] { return watched->value() == Locks{}; }));
  EXPECT_EQ(rowCount(), 1);
}

TEST_F(LockRepositoryTest, LockingForAnUnknownAccountFailsAndStoresNothing) {
  EXPECT_THROW(setLocked(u"gone"_s, LockKind::channel, u"7"_s, true), ZelvoFailure);
  EXPECT_EQ(rowCount(), 0);
}

}  // namespace
}  // namespace zelvo
