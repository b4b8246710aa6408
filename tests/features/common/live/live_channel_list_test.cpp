#include "features/common/live/live_channel_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

#include "shared/format/fmt.h"
#include "support/held_workers.h"
#include "support/row_mirror.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Channels of the ids in a line ("a b c"), in category "c"; an id ending in "+" has been renamed.
QList<Channel> channelsOf(const QString& line) {
  QList<Channel> channels;
  for (QString id : line.split(u' ', Qt::SkipEmptyParts)) {
    const bool renamed = id.endsWith(u'+');
    id.remove(u'+');
    channels.append(
        {.id = id, .name = renamed ? id.toUpper() + u" HD"_s : id.toUpper(), .categoryId = u"c"_s});
  }
  return channels;
}

// One shared list of the channels.
ChannelRows shared(QList<Channel> channels) {
  return std::make_shared<const QList<Channel>>(std::move(channels));
}

QString listedIds(const LiveChannelList& list) {
  QStringList ids;
  for (int row = 0; row < list.rowCount(); ++row) {
    ids.append(list.data(list.index(row), LiveChannelList::ChannelIdRole).toString());
  }
  return ids.join(u' ');
}

QStringList namesOf(const LiveChannelList& list) {
  QStringList names;
  for (int row = 0; row < list.rowCount(); ++row) {
    names.append(list.data(list.index(row), LiveChannelList::NameRole).toString());
  }
  return names;
}

QStringList namesOf(const QList<Channel>& channels) {
  QStringList names;
  for (const Channel& channel : channels) {
    names.append(channel.name);
  }
  return names;
}

// The first rows of each change's span, in the order they were announced.
QList<int> changedRows(const QSignalSpy& changes) {
  QList<int> rows;
  for (const QList<QVariant>& change : changes) {
    rows.append(change.at(0).toModelIndex().row());
  }
  return rows;
}

// Each new list reaches the view as the row operations between the two lists, never as a reset
// (which would throw the view back to the top): rows that stay keep their place in the view, and
// what the view reads afterwards is the new list.
TEST(LiveChannelListTest, ANewListChangesOnlyTheRowsThatDiffer) {
  struct Case {
    const char16_t* before;
    const char16_t* after;
    QList<int> changed;  // rows announced as changed, by their first row
  };
  for (const Case& tried : {
           Case{u"", u"a b c d", {}},               // the first list
           Case{u"a b c d", u"a b x c d", {}},      // a channel added in the middle
           Case{u"a b c d", u"a d", {}},            // channels removed
           Case{u"a b c d", u"d a b c", {}},        // a channel moved to the top
           Case{u"a b c d e", u"a d c b e", {}},    // two channels swapped
           Case{u"a b c d", u"a b+ c d+", {1, 3}},  // channels renamed in place
           Case{u"a b c d", u"a b+ c+ d", {1}},     // neighbours renamed: one change
           Case{u"a b c d", u"x c+ a y", {1}},      // everything at once
           Case{u"a b c d", u"", {}},               // the list emptied
       }) {
    SCOPED_TRACE(
        QString(QString::fromUtf16(tried.before) + u" → "_s + QString::fromUtf16(tried.after))
            .toStdString());
    LiveChannelList list;
    list.setChannels(shared(channelsOf(QString::fromUtf16(tried.before))));
    const QAbstractItemModelTester tester(&list,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<QPersistentModelIndex> held;
    for (int row = 0; row < list.rowCount(); ++row) {
      held.append(QPersistentModelIndex(list.index(row)));
    }
    const QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    const QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);

    const QList<Channel> after = channelsOf(QString::fromUtf16(tried.after));
    list.setChannels(shared(after));
    for (int row = 0; row < list.rowCount(); ++row) {
      EXPECT_EQ(list.channelAt(row), after[row]);
    }
    EXPECT_EQ(listedIds(list), QString::fromUtf16(tried.after).remove(u'+'));
    EXPECT_EQ(namesOf(list), namesOf(after));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changedRows(changes), tried.changed);
    for (const QPersistentModelIndex& index : held) {
      if (index.isValid()) {
        EXPECT_EQ(index.data(LiveChannelList::ChannelIdRole).toString(), after[index.row()].id)
            << "a row that stays is followed to its new place";
      }
    }
  }
}

TEST(LiveChannelListTest, TheSameListChangesNothing) {
  LiveChannelList list;
  const ChannelRows channels = shared(channelsOf(u"a b c"_s));
  list.setChannels(channels);
  const QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
  const QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
  const QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
  list.setChannels(channels);
  list.setChannels(shared(channelsOf(u"a b c"_s)));
  EXPECT_EQ(changes.count() + resets.count() + inserts.count(), 0);
}

// A guide or a lock arriving after the list, as they do when the panel opens, is one refresh of
// that role over the rows in place: the view keeps its rows, its delegates and its position, and
// reads each row's programme and lock anew.
TEST(LiveChannelListTest, AGuideOrLockChangeRefreshesTheRowsInPlace) {
  LiveChannelList list;
  QList<Channel> channels = channelsOf(u"a b c"_s);
  channels[1].epgId = u"b.guide"_s;
  list.setChannels(shared(channels));
  list.setHighlighted(u"c"_s);
  const QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  const QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
  const QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
  const QSignalSpy removals(&list, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
  const QDateTime noon = QDateTime::fromSecsSinceEpoch(43'200);
  const auto programme = [&](const QString& title) {
    return NowNext{.now = EpgProgramme{.start = noon, .stop = noon.addSecs(3600), .title = title}};
  };

  const QHash<QString, NowNext> guide{{u"stream:a"_s, programme(u"Morning"_s)},
                                      {u"b.guide"_s, programme(u"Match"_s)},
                                      {u"stream:b"_s, programme(u"Not b's"_s)},
                                      {u"stream:c"_s, NowNext{}}};
  list.setGuide(guide);
  list.setGuide(guide);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
  EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 2);
  EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(),
            (QList<int>{LiveChannelList::ProgrammeRole, LiveChannelList::SubtitleRole,
                        LiveChannelList::SubtitleEndRole, LiveChannelList::ProgressRole}));
  EXPECT_EQ(list.row(0).programme, u"Morning"_s);
  EXPECT_EQ(list.row(1).programme, u"Match"_s) << "the channel's own guide id wins";
  EXPECT_EQ(list.row(2).programme, QString()) << "no programme on now";

  changes.clear();
  list.setLocks({LockKey{.kind = LockKind::channel, .itemId = u"a"_s}});
  list.setLocks({LockKey{.kind = LockKind::channel, .itemId = u"a"_s}});
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(),
            (QList<int>{LiveChannelList::LockedRole, LiveChannelList::SubtitleRole,
                        LiveChannelList::SubtitleEndRole, LiveChannelList::ProgressRole}));
  EXPECT_EQ(
      list.row(0),
      (LiveChannelRow{.id = u"a"_s, .name = u"A"_s, .programme = u"Morning"_s, .locked = true}));
  list.setLocks({LockKey{.kind = LockKind::liveCategory, .itemId = u"c"_s}});
  EXPECT_TRUE(list.row(1).locked && list.row(2).locked) << "the category's lock covers all";
  EXPECT_TRUE(list.row(2).highlighted);

  EXPECT_EQ(resets.count() + inserts.count() + removals.count(), 0);
}

// The live screen shows an order of the shared list. A filter, a sort or another category comes
// in as every row shown anew in place, rows added or removed at the end, so a view keeps its
// delegates, and replaced() tells it to go back to the first row; a new list of the same order
// comes in as the row operations between the two.
TEST(LiveChannelListTest, AnOrderOfASharedListReplacesOrFollowsTheRows) {
  LiveChannelList list;
  const QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  const ChannelRows channels = shared(channelsOf(u"a b c d e"_s));
  list.setRows(channels, {4, 0, 2});
  EXPECT_EQ(listedIds(list), u"e a c"_s);
  EXPECT_EQ(list.rowOf(u"c"_s), 2);
  EXPECT_EQ(list.rowOf(u"b"_s), -1);
  EXPECT_EQ(&list.channelAt(0), &channels->at(4)) << "rows point into the shared list";

  struct Case {
    std::vector<int> order;
    QString ids;
    QList<int> removedFrom;   // the first row of each removal
    QList<int> insertedFrom;  // the first row of each insertion
    int changedUpTo;          // the last row announced as changed, -1 for none
  };
  for (const Case& tried : {
           Case{{1, 3}, u"b d"_s, {2}, {}, 1},
           Case{{0, 1, 2, 3}, u"a b c d"_s, {}, {2}, 1},
           Case{{4, 3, 2, 1}, u"e d c b"_s, {}, {}, 3},
           Case{{}, u""_s, {0}, {}, -1},
           Case{{2}, u"c"_s, {}, {0}, -1},
       }) {
    SCOPED_TRACE(tried.ids.toStdString());
    const QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    const QSignalSpy removals(&list, &QAbstractItemModel::rowsRemoved);
    const QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    const QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    const QSignalSpy replaced(&list, &LiveChannelList::replaced);
    list.setRows(channels, tried.order, LiveListUpdate::replace);
    EXPECT_EQ(listedIds(list), tried.ids);
    EXPECT_EQ(resets.count(), 0);
    QList<int> removedFrom;
    for (const QList<QVariant>& removal : removals) {
      removedFrom.append(removal.at(1).toInt());
    }
    EXPECT_EQ(removedFrom, tried.removedFrom);
    QList<int> insertedFrom;
    for (const QList<QVariant>& insertion : inserts) {
      insertedFrom.append(insertion.at(1).toInt());
    }
    EXPECT_EQ(insertedFrom, tried.insertedFrom);
    if (tried.changedUpTo < 0) {
      EXPECT_EQ(changes.count(), 0);
    } else {
      ASSERT_EQ(changes.count(), 1);
      EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
      EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), tried.changedUpTo);
    }
    EXPECT_EQ(replaced.count(), 1);
  }

  // A new list (a sync) keeps the order's rows by key.
  const QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
  const QSignalSpy replaced(&list, &LiveChannelList::replaced);
  const ChannelRows synced = shared(channelsOf(u"a b x c d+ e"_s));
  list.setRows(synced, {1, 3}, LiveListUpdate::follow);
  EXPECT_EQ(listedIds(list), u"b c"_s);
  list.setRows(synced, {1, 2, 4}, LiveListUpdate::follow);
  EXPECT_EQ(listedIds(list), u"b x d"_s);
  EXPECT_EQ(namesOf(list), (QStringList{u"B"_s, u"X"_s, u"D HD"_s}));
  EXPECT_EQ(inserts.count(), 2);
  list.setRows(synced, {1, 2, 4}, LiveListUpdate::replace);
  EXPECT_EQ(replaced.count(), 0) << "the same rows change nothing";
}

// Ids of a long list, c0 to c2999, and of the same list after a sync: every tenth channel gone,
// every seventh renamed, one new after every tenth.
struct LongLists {
  QStringList before;
  QStringList after;

  LongLists() {
    for (int number = 0; number < 3 * int(LiveChannelList::kLongList); ++number) {
      const QString id = u"c"_s + QString::number(number);
      before.append(id);
      if (number % 10 == 3) {
        continue;
      }
      after.append(number % 7 == 0 ? id + u'+' : id);
      if (number % 10 == 5) {
        after.append(u"n"_s + id);
      }
    }
  }
};

// A long list is compared with the shown one off the UI thread: until the comparison ends the rows
// show the old list, then the new one, through one signal per run of rows (each read as the signals
// describe the rows), never a reset; a list given meanwhile follows once it ends, and the newest
// one given is what the rows show at last. Whoever follows the rows hears rowsShown() for each.
TEST(LiveChannelListTest, ALongListIsComparedOffTheUiThreadAndTheNewestListFollows) {
  const LongLists ids;
  const ChannelRows before = shared(channelsOf(ids.before.join(u' ')));
  const ChannelRows changed = shared(channelsOf(ids.after.join(u' ')));
  const ChannelRows newest = shared(channelsOf(ids.after.mid(100).join(u' ')));

  LiveChannelList list;
  list.setChannels(before);
  const QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  const testing::RowMirror mirror(list, LiveChannelList::ChannelIdRole);
  const QPersistentModelIndex held(list.index(2000));
  const QSignalSpy shown(&list, &LiveChannelList::rowsShown);

  testing::HeldWorkers workers;
  list.setChannels(changed);
  list.setChannels(newest);
  EXPECT_EQ(&list.channelAt(0), &before->at(0)) << "the comparison is under way";
  EXPECT_EQ(mirror.steps(), 0);
  workers.release();
  ASSERT_TRUE(testing::waitUntil([&] { return shown.count() == 2; }));
  EXPECT_EQ(&list.channelAt(0), &newest->at(0));
  EXPECT_EQ(namesOf(list), namesOf(*newest));
  EXPECT_EQ(mirror.resets(), 0);
  EXPECT_EQ(mirror.steps(), 300 + 300 + 1) << "the runs of the sync, then the first rows gone";
  ASSERT_TRUE(held.isValid());
  EXPECT_EQ(held.data(LiveChannelList::ChannelIdRole).toString(), u"c2000"_s);
}

// The whole list after its first rows continues them: its further rows come after the shown ones
// at once, without a comparison off the UI thread, and the shown rows stay where they are. A long
// list whose first rows differ from the shown ones is still compared off the UI thread.
TEST(LiveChannelListTest, AListThatContinuesTheShownRowsAddsTheRestAtOnce) {
  const LongLists ids;
  const ChannelRows whole = shared(channelsOf(ids.before.join(u' ')));
  const ChannelRows head = shared(channelsOf(ids.before.first(200).join(u' ')));
  const ChannelRows renamedHead = shared(channelsOf(u"c0+ "_s + ids.before.mid(1, 199).join(u' ')));

  for (const ChannelRows& shownFirst : {head, renamedHead}) {
    const bool continued = shownFirst == head;
    SCOPED_TRACE(continued ? "the same first rows" : "a renamed first row");
    LiveChannelList list;
    list.setChannels(shownFirst);
    const QAbstractItemModelTester tester(&list,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    const testing::RowMirror mirror(list, LiveChannelList::ChannelIdRole);
    const QPersistentModelIndex held(list.index(150));
    const QSignalSpy replaced(&list, &LiveChannelList::replaced);
    testing::HeldWorkers workers;
    list.setChannels(whole);
    EXPECT_EQ(list.rowCount(), continued ? whole->size() : 200);
    EXPECT_EQ(&list.channelAt(0), continued ? &whole->at(0) : &renamedHead->at(0));
    EXPECT_EQ(mirror.steps(), continued ? 1 : 0);
    workers.release();
    // Held workers that start late still find their release: none outlives its holder.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(testing::waitUntil([&] { return list.rowCount() == whole->size(); }));
    EXPECT_EQ(namesOf(list), namesOf(*whole));
    EXPECT_EQ(mirror.resets(), 0);
    EXPECT_EQ(replaced.count(), 0);
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(held.row(), 150);
    EXPECT_EQ(held.data(LiveChannelList::ChannelIdRole).toString(), u"c150"_s);
  }
}

// A filter, a sort or another category given while a long list is being compared is shown at
// once; the comparison, overtaken, changes nothing when it ends, and nor does the list that waited
// for it.
TEST(LiveChannelListTest, AnotherOrderGivenDuringAComparisonIsShownAtOnce) {
  const LongLists ids;
  const ChannelRows before = shared(channelsOf(ids.before.join(u' ')));
  const ChannelRows changed = shared(channelsOf(ids.after.join(u' ')));

  LiveChannelList list;
  list.setChannels(before);
  const QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  const QSignalSpy shown(&list, &LiveChannelList::rowsShown);
  const QSignalSpy replaced(&list, &LiveChannelList::replaced);
  testing::HeldWorkers workers;
  list.setChannels(changed);
  list.setRows(changed, {0, 1, 2});  // waits for the comparison
  list.setRows(changed, {2, 1}, LiveListUpdate::replace);
  EXPECT_EQ(listedIds(list), u"c2 c1"_s);
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_EQ(shown.count(), 1);

  // The comparison ends and comes back to the UI thread.
  workers.release();
  QThreadPool::globalInstance()->waitForDone();
  for (int turn = 0; turn < 3; ++turn) {
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(listedIds(list), u"c2 c1"_s);
  EXPECT_EQ(shown.count(), 1);
}

// Finding the highlighted rows of a long list would read every row: the highlight of every row is
// told in one signal, and each row reads its own.
TEST(LiveChannelListTest, ALongListTellsOfTheHighlightInOneSignal) {
  const LongLists ids;
  LiveChannelList list;
  list.setChannels(shared(channelsOf(ids.before.join(u' '))));
  const QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
  list.setHighlighted(u"c2500"_s);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
  EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), list.rowCount() - 1);
  EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(), QList<int>{LiveChannelList::HighlightedRole});
  EXPECT_TRUE(list.row(2500).highlighted);
  EXPECT_FALSE(list.row(2499).highlighted);
}

// The live screen's rows: the heart, the highlight of the selected channel, and the subtitle and
// bar that the lock, the guide and the clock make.
TEST(LiveChannelListTest, RowsShowTheHeartTheHighlightTheSubtitleAndTheProgress) {
  LiveChannelList list;
  list.setChannels(shared(channelsOf(u"a b c"_s)));
  const QDateTime noon = QDateTime::fromSecsSinceEpoch(43'200);
  list.setGuide({{u"stream:a"_s, NowNext{.now = EpgProgramme{.start = noon,
                                                             .stop = noon.addSecs(3600),
                                                             .title = u"Match"_s}}},
                 {u"stream:b"_s,
                  NowNext{.now = EpgProgramme{
                              .start = noon, .stop = noon.addSecs(3600), .title = u"News"_s}}}});
  list.setLocks({LockKey{.kind = LockKind::channel, .itemId = u"b"_s}});
  list.setLockNotice(u"Locked"_s);
  list.setTime(noon.addSecs(900));
  list.setFavorites({u"c"_s});
  list.setHighlighted(u"a"_s);
  const auto role = [&](int row, int name) { return list.data(list.index(row), name); };
  struct Case {
    QString subtitle;
    QString subtitleEnd;
    QVariant progress;
    bool favorite;
    bool highlighted;
  };
  const std::vector<Case> expected{
      {u"Match"_s, u" · "_s + Fmt::range(noon, noon.addSecs(3600)), 0.25, false, true},
      {u"Locked"_s, QString(), 0.0, false, false},
      {QString(), QString(), QVariant(), true, false},
  };
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(role(row, LiveChannelList::SubtitleRole).toString(), expected[row].subtitle);
    EXPECT_EQ(role(row, LiveChannelList::SubtitleEndRole).toString(), expected[row].subtitleEnd);
    EXPECT_EQ(role(row, LiveChannelList::ProgressRole), expected[row].progress);
    EXPECT_EQ(role(row, LiveChannelList::FavoriteRole).toBool(), expected[row].favorite);
    EXPECT_EQ(role(row, LiveChannelList::HighlightedRole).toBool(), expected[row].highlighted);
  }

  // The next tick refreshes only the bars, the new notice only the subtitles.
  QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
  list.setTime(noon.addSecs(1800));
  list.setLockNotice(u"مقفلة"_s);
  ASSERT_EQ(changes.count(), 2);
  EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(), QList<int>{LiveChannelList::ProgressRole});
  EXPECT_EQ(changes.at(1).at(2).value<QList<int>>(), QList<int>{LiveChannelList::SubtitleRole});
  EXPECT_EQ(role(0, LiveChannelList::ProgressRole), QVariant(0.5));
  EXPECT_EQ(role(1, LiveChannelList::SubtitleRole).toString(), u"مقفلة"_s);
}

}  // namespace
}  // namespace zelvo
