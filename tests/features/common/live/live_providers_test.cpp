/*
 * Checks the live channel lists, the channel counts per category and the lock set against a data
 * container's database while rows, locks, settings and the active account change. Each test writes
 * through the fixture's helpers, takes a value by its key from the container's providers and runs
 * the event loop until that value shows what is expected. Lists are compared as space-joined ids,
 * so one string covers both membership and order. A provided list lives as long as somebody holds
 * its shared pointer, so tests that follow a list over several steps keep that pointer. Recorders
 * catch the lines that pass between two waits.
 */
#include "features/common/live/live_providers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/feature_providers.h"
#include "features/common/live/channel_locks.h"
#include "features/common/numbered_ids.h"
#include "features/live/live_screen_view_model.h"
#include "features/player/channels/channel_panel_model.h"
#include "support/data_container.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// Failures show texts as text.
namespace zelvo {
namespace {

using testing::numbered;

const QString kFirst = u"first"_s;
const QString kSecond = u"second"_s;
// These keys and plain category ids go through the same QString parameter of list(), so "news" and
// the key of all channels are asked for alike.
const QString kAll = kAllChannelsKey.toString();
const QString kFavorites = kFavoriteChannelsKey.toString();
const QString kLocked = kLockedChannelsKey.toString();

// Keeps the rows' order and any repeats, so comparing the result also catches a misplaced or
// doubled row.
QStringList idsOf(const QList<Channel>& rows) {
  QStringList ids;
  for (const Channel& row : rows) {
    ids.append(row.id);
  }
  return ids;
}

// The ids of a list as one line, "(none)" while it has no rows.
QString shown(const LiveChannels& list) {
  // A loaded list without channels gives an empty string, which keeps it apart from a list that
  // has no value yet. Tests that settle on QString() therefore wait for a loaded, empty list.
  return list.value() ? idsOf(*list.value()).join(u' ') : u"(none)"_s;
}

// Runs the event loop until the list shows `expected`; what it shows then.
QString settled(const LiveChannels& list, const QString& expected) {
  // The wait's own result is not used: if it ends without a match, the caller's comparison fails
  // and prints the line the list really shows.
  testing::waitUntil([&] { return shown(list) == expected; });
  return shown(list);
}

// Runs the event loop until the value holds what `holds` asks for.
template <typename Source, typename Holds>
bool eventually(const Source& source, Holds holds) {
  // The value is checked before it is dereferenced, so `holds` can take a plain reference and is
  // not called while there is no value.
  return testing::waitUntil([&] { return source.value() && holds(*source.value()); });
}

// Every line a list shows from now on, in order.
class ListRecorder {
 public:
  explicit ListRecorder(const LiveChannels& list) {
    // With context_ as the receiver, the connection ends when the recorder is destroyed. The line
    // shown at construction is not recorded, only later changes. The lambda keeps `this`, and the
    // QObject member makes a recorder neither copyable nor movable, so a test that stores several
    // holds them by unique_ptr.
    QObject::connect(&list, &ObservableBase::changed, &context_,
                     [this, &list] { lines_.append(shown(list)); });
  }
  const QStringList& lines() const { return lines_; }

 private:
  QObject context_;
  QStringList lines_;
};

// Two accounts wired as the program wires them, the first active, with the adult filter on (its
// default).
class LiveProvidersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.usePreferences();
    container.addPlaylistAccount(kFirst);
    container.addPlaylistAccount(kSecond);
    container.activate(kFirst);
  }

  Providers& providers() { return container.providers; }

  // Channels in the order given, each "id" or "id/category".
  void addChannels(const QStringList& specs, const QString& accountId = kFirst) {
    // The texts are captured by copy, so the lambda does not depend on how long the caller's
    // arguments live.
    container.write([specs, accountId](db::Writer& writer) {
      // Numbering starts at 0 in each call, so catalogue order is defined within one call. Tests
      // that add a channel to the same account later insert it themselves with a sortIndex of 9,
      // which puts it last.
      qint64 sortIndex = 0;
      for (const QString& spec : specs) {
        // "n1/news" gives the id n1 in category news; "solo" gives one part and so a null
        // category. The category needs no row of its own: several tests use "sport" without adding
        // it.
        const QStringList parts = spec.split(u'/');
        writer.insert<db::ChannelsTable>(
            {.accountId = accountId,
             .id = parts[0],
             .name = parts[0],
             .categoryId = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt,
             .sortIndex = sortIndex++});
      }
    });
  }
  void addLiveCategory(const QString& id, bool adult, const QString& accountId = kFirst) {
    container.write([id, adult, accountId](db::Writer& writer) {
      writer.insert<db::CategoriesTable>({.accountId = accountId,
                                          .kind = ContentKind::live,
                                          .id = id,
                                          .name = id,
                                          .sortIndex = 0,
                                          .isAdult = adult});
    });
  }
  void addFavorite(const QString& id, const QString& accountId = kFirst) {
    // Waits for the change to finish, so the steps that follow start from the stored favourite. It
    // is a toggle, and the tests call it once per channel and account.
    testing::waitFor(providers()
                         .get(libraryRepositoryProvider)
                         .toggleFavorite(accountId, ContentKind::live, id));
  }
  void setLocked(LockKind kind, const QString& id, bool locked, const QString& accountId = kFirst) {
    testing::waitFor(
        providers().get(lockRepositoryProvider).setLocked(accountId, kind, id, locked));
  }
  // The result is an owner, not a view. A bare `*list(key)` inside one expression is enough for a
  // single wait, because the temporary lives until that expression ends; to watch a list across
  // several steps, keep the pointer.
  std::shared_ptr<const LiveChannels> list(const QString& key) {
    return liveChannelsProvider.get(providers(), key);
  }

  testing::DataContainer container;
};

TEST_F(LiveProvidersTest, ACategoryLockLocksItsChannelsUntilTheLockGoes) {
  addLiveCategory(u"news"_s, false);
  addChannels({u"n1/news"_s, u"solo"_s, u"s1/sport"_s, u"n2/news"_s, u"free"_s});
  setLocked(LockKind::liveCategory, u"news"_s, true);
  setLocked(LockKind::channel, u"solo"_s, true);
  setLocked(LockKind::movieCategory, u"sport"_s, true);  // another kind's category locks nothing
  const std::shared_ptr<const LiveChannels> locked = list(kLocked);
  EXPECT_EQ(settled(*locked, u"n1 solo n2"_s), u"n1 solo n2"_s);

  const std::shared_ptr<const AccountQuery<QSet<LockKey>>> locks = providers().share(locksProvider);
  // Copied out of the rows, because the list replaces them once the news lock goes; the same
  // channel can then be tested against the lock set before and after.
  const Channel n1 = locked->value()->at(0);
  // The wait counts locks, not channels: the movie category's lock is in the set too, although it
  // locks none of these channels.
  ASSERT_TRUE(eventually(*locks, [&](const QSet<LockKey>& set) { return set.size() == 3; }));
  EXPECT_TRUE(isChannelLocked(n1, *locks->value()));

  setLocked(LockKind::liveCategory, u"news"_s, false);
  EXPECT_TRUE(eventually(*locks, [&](const QSet<LockKey>& set) { return set.size() == 2; }));
  EXPECT_FALSE(isChannelLocked(n1, *locks->value()));
  EXPECT_EQ(settled(*locked, u"solo"_s), u"solo"_s);
}

// One content lock of an account.
struct Lock {
  LockKind kind;
  QString itemId;
  // Defaults to the first account, so a case that names just a kind and an id locks something
  // there.
  QString accountId = kFirst;
};

// The locked list is one join of the channels with the locks in the database; it keeps exactly
// the channels that the in-memory rule locks, in catalogue order, and follows every lock change.
TEST_F(LiveProvidersTest, TheLockedListHoldsTheChannelsTheLockRuleLocks) {
  // All cases share one database, so a lock set by one case applies to the channels of the others,
  // and two cases build on that. "both/news" sets its channel lock alone and gets its category
  // lock from "cat/news". "named/own" sets none: its category has the id that the first case locks
  // as a channel, which must not count as a category lock. A new case must not reuse a locked id
  // by accident.
  const struct {
    const char* what;
    QString channel;  // "id" or "id/category"
    std::vector<Lock> locks;
    bool locked;
  } cases[] = {
      {"its own lock", u"own/sport"_s, {{LockKind::channel, u"own"_s}}, true},
      {"its category's lock", u"cat/news"_s, {{LockKind::liveCategory, u"news"_s}}, true},
      {"both locks", u"both/news"_s, {{LockKind::channel, u"both"_s}}, true},
      {"no lock", u"free/sport"_s, {}, false},
      {"no category, its own lock", u"solo"_s, {{LockKind::channel, u"solo"_s}}, true},
      {"no category, no lock", u"bare"_s, {}, false},
      {"locks of another account",
       u"other/kids"_s,
       {{LockKind::channel, u"other"_s, kSecond}, {LockKind::liveCategory, u"kids"_s, kSecond}},
       false},
      {"a movie category of the same id",
       u"film/films"_s,
       {{LockKind::movieCategory, u"films"_s}},
       false},
      {"a channel lock named like its category", u"named/own"_s, {}, false},
  };
  QStringList specs;
  QStringList ids;
  QStringList expected;
  for (const auto& item : cases) {
    specs.append(item.channel);
    // Takes the part before the slash, or the whole text if there is none.
    ids.append(item.channel.section(u'/', 0, 0));
    if (item.locked) {
      // Collected in case order, which is also the catalogue order, since the channels are added
      // from `specs` in that same order.
      expected.append(ids.last());
    }
    for (const Lock& lock : item.locks) {
      setLocked(lock.kind, lock.itemId, true, lock.accountId);
    }
  }
  addChannels(specs);
  // Gives the second account a channel with the same id and category, so that its two locks have
  // something to lock there while the first account's channel stays free.
  addChannels({u"other/kids"_s}, kSecond);

  const std::shared_ptr<const LiveChannels> all = list(kAll);
  const std::shared_ptr<const LiveChannels> locked = list(kLocked);
  const std::shared_ptr<const AccountQuery<QSet<LockKey>>> locks = providers().share(locksProvider);
  // What the rule locks of the whole list, in the list's order.
  const auto byTheRule = [&] {
    // Reads both values anew on each call, so it follows later lock changes. Both must hold a
    // value by then, which the assertions before each call ensure.
    QStringList chosen;
    for (const Channel& channel : *all->value()) {
      if (isChannelLocked(channel, *locks->value())) {
        chosen.append(channel.id);
      }
    }
    return chosen.join(u' ');
  };
  // An assertion, because the loop below pairs row i with case i and would index wrongly into an
  // incomplete or reordered list.
  ASSERT_EQ(settled(*all, ids.join(u' ')), ids.join(u' '));
  EXPECT_EQ(settled(*locked, expected.join(u' ')), expected.join(u' '));
  // Seven locks were set, two of them for the second account. The set covers the active account,
  // so it settles at five: own, news, both, solo and films.
  ASSERT_TRUE(eventually(*locks, [](const QSet<LockKey>& set) { return set.size() == 5; }));
  EXPECT_EQ(shown(*locked), byTheRule());
  for (qsizetype index = 0; index < std::ssize(cases); ++index) {
    EXPECT_EQ(isChannelLocked(all->value()->at(index), *locks->value()), cases[index].locked)
        << cases[index].what;
  }

  // Each removed lock runs the list again.
  setLocked(LockKind::liveCategory, u"news"_s, false);
  // Without the news lock cat leaves the list, while both stays through its own channel lock. Once
  // that goes too, own and solo remain, and the set counts three locks because films is still in
  // it.
  EXPECT_EQ(settled(*locked, u"own both solo"_s), u"own both solo"_s);
  setLocked(LockKind::channel, u"both"_s, false);
  EXPECT_EQ(settled(*locked, u"own solo"_s), u"own solo"_s);
  ASSERT_TRUE(eventually(*locks, [](const QSet<LockKey>& set) { return set.size() == 3; }));
  EXPECT_EQ(shown(*locked), byTheRule());
}

// The two adult channels stay reachable elsewhere while the list of all channels leaves them out:
// x1 as a favourite, x2 as a locked channel, and both under their category's own key.
TEST_F(LiveProvidersTest, TheAdultFilterHidesOnlyInAll) {
  addLiveCategory(u"adult"_s, true);
  addLiveCategory(u"news"_s, false);
  addChannels({u"n1/news"_s, u"x1/adult"_s, u"free"_s, u"x2/adult"_s});
  addFavorite(u"x1"_s);
  setLocked(LockKind::channel, u"x2"_s, true);

  const std::shared_ptr<const LiveChannels> all = list(kAll);
  // Connected before the event loop runs, so it also sees the list's first line. If the rows came
  // first and the filter later, "n1 x1 free x2" would appear as an extra entry.
  const ListRecorder allSeen(*all);
  EXPECT_EQ(settled(*all, u"n1 free"_s), u"n1 free"_s);
  EXPECT_EQ(allSeen.lines(), QStringList{u"n1 free"_s}) << "never a hidden channel, not even once";
  EXPECT_EQ(settled(*list(kFavorites), u"x1"_s), u"x1"_s);
  EXPECT_EQ(settled(*list(kLocked), u"x2"_s), u"x2"_s);
  EXPECT_EQ(settled(*list(u"adult"_s), u"x1 x2"_s), u"x1 x2"_s);

  container.changeSettings({.adultFilter = false});
  // The hidden channels return to their catalogue places rather than to the end.
  EXPECT_EQ(settled(*all, u"n1 x1 free x2"_s), u"n1 x1 free x2"_s);
  container.changeSettings({.adultFilter = true});
  EXPECT_EQ(settled(*all, u"n1 free"_s), u"n1 free"_s);
}

// Both accounts have a category with the id "news", so the same four keys are valid before and
// after the switch and each list must change its rows while its key stays.
TEST_F(LiveProvidersTest, ASwitchRunsEveryValueAgainForTheNewAccount) {
  addLiveCategory(u"news"_s, false);
  addLiveCategory(u"news"_s, false, kSecond);
  addChannels({u"a1/news"_s, u"a2/news"_s, u"a3"_s});
  addChannels({u"b1/news"_s, u"b2"_s}, kSecond);
  addFavorite(u"a2"_s);
  addFavorite(u"b2"_s, kSecond);
  setLocked(LockKind::channel, u"a1"_s, true);
  // The second account's lock is on the category, so its locked list gets b1 through news, while
  // the first account's gets a1 through a channel lock.
  setLocked(LockKind::liveCategory, u"news"_s, true, kSecond);

  struct Case {
    QString key;
    QString first;
    QString second;
  };
  const Case cases[] = {{kAll, u"a1 a2 a3"_s, u"b1 b2"_s},
                        {kFavorites, u"a2"_s, u"b2"_s},
                        {kLocked, u"a1"_s, u"b1"_s},
                        {u"news"_s, u"a1 a2"_s, u"b1"_s}};
  std::vector<std::shared_ptr<const LiveChannels>> lists;
  std::vector<std::unique_ptr<ListRecorder>> recorders;
  for (const Case& item : cases) {
    lists.push_back(list(item.key));
    EXPECT_EQ(settled(*lists.back(), item.first), item.first) << item.key.toStdString();
    // Attached after the first account's rows have settled, so a recorder's first entry comes from
    // the switch itself.
    recorders.push_back(std::make_unique<ListRecorder>(*lists.back()));
  }
  // a3 and b2 have no category and add no entry, so news counts 2 for the first account and 1 for
  // the second.
  const auto counts = liveCategoryCountsProvider.get(providers());
  EXPECT_TRUE(eventually(*counts, [](const QHash<QString, qint64>& map) {
    return map == QHash<QString, qint64>{{u"news"_s, 2}};
  }));

  container.activate(kSecond);
  for (qsizetype index = 0; index < std::ssize(cases); ++index) {
    const Case& item = cases[index];
    EXPECT_EQ(settled(*lists[index], item.second), item.second) << item.key.toStdString();
    // The list drops its value at the switch and then shows the new rows, which makes exactly two
    // lines. An old row lingering in between would add a third.
    EXPECT_EQ(recorders[index]->lines(), (QStringList{u"(none)"_s, item.second}))
        << item.key.toStdString() << ": nothing of the first account after the switch";
  }
  EXPECT_TRUE(eventually(*counts, [](const QHash<QString, qint64>& map) {
    return map == QHash<QString, qint64>{{u"news"_s, 1}};
  }));

  container.activate(std::nullopt);
  for (const auto& each : lists) {
    // Without an active account the lists are loaded and empty, not without a value.
    EXPECT_EQ(settled(*each, QString()), QString());
  }
  EXPECT_TRUE(eventually(*counts, [](const auto& map) { return map.isEmpty(); }));
  // Both accounts still have their locks stored; the set is empty because no account is active.
  EXPECT_TRUE(eventually(*providers().share(locksProvider),
                         [](const QSet<LockKey>& set) { return set.isEmpty(); }));
}

// A list's first rows come before the whole list: the first LiveChannels::kHeadRows channels of the
// list, in its order and through its filter (the adult filter's hidden category left out), which
// the whole list then continues; once the whole list is in, there is no head. The whole list never
// shows from the head alone.
TEST_F(LiveProvidersTest, TheFirstRowsComeBeforeTheWholeList) {
  addLiveCategory(u"adult"_s, true);
  QStringList specs;
  QStringList unhidden;
  for (int number = 0; number < 3 * int(LiveChannels::kHeadRows); ++number) {
    const QString id = u"c"_s + QString::number(number);
    // Hides c1, c4, c7 and so on, so the head has to skip channels on its way and still come out
    // full. Of the 3 * kHeadRows channels 2 * kHeadRows stay visible, which leaves as many again
    // for the whole list to add.
    const bool hidden = number % 3 == 1;
    specs.append(hidden ? id + u"/adult"_s : id);
    if (!hidden) {
      unhidden.append(id);
    }
  }
  addChannels(specs);
  // Known before the list opens, as after Home's first frame.
  const auto hidden = hiddenCategoriesProvider.get(providers(), ContentKind::live);
  ASSERT_TRUE(testing::waitUntil([&] { return hidden->value().has_value(); }));

  const std::shared_ptr<const LiveChannels> all = list(kAll);
  QStringList heads;
  QStringList wholes;
  // Declared after the two lists its connection writes to, so it is destroyed before them and the
  // connection ends first.
  const QObject context;
  QObject::connect(all.get(), &ObservableBase::changed, &context, [&] {
    // Head and whole list are noted at the same change, so entries with the same index describe
    // the same moment.
    heads.append(all->head() ? idsOf(*all->head()).join(u' ') : u"(none)"_s);
    wholes.append(shown(*all));
  });
  EXPECT_EQ(settled(*all, unhidden.join(u' ')), unhidden.join(u' '));
  const QString head = unhidden.first(LiveChannels::kHeadRows).join(u' ');
  // Two changes in all: the first brings the head while the whole list has no value, the second
  // brings the whole list and takes the head away.
  EXPECT_EQ(heads, (QStringList{head, u"(none)"_s}));
  EXPECT_EQ(wholes, (QStringList{u"(none)"_s, unhidden.join(u' ')}));
}

TEST_F(LiveProvidersTest, AKeyThatNamesNoCategoryGivesAnEmptyList) {
  addChannels({u"c1/news"_s, u"c2"_s});
  // A list that never loaded would show "(none)" and fail here.
  EXPECT_EQ(settled(*list(u"nowhere"_s), QString()), QString());
}

TEST_F(LiveProvidersTest, CategoryCountsCountTheChannelsOfEachLiveCategory) {
  // No category rows are written: the counts come from the channels' own category ids, and "free",
  // which has none, adds no entry.
  addChannels({u"n1/news"_s, u"s1/sport"_s, u"n2/news"_s, u"free"_s});
  const auto counts = liveCategoryCountsProvider.get(providers());
  const QHash<QString, qint64> expected{{u"news"_s, 2}, {u"sport"_s, 1}};
  EXPECT_TRUE(eventually(*counts, [&](const auto& map) { return map == expected; }));
  addChannels({u"n3/news"_s}, kSecond);  // another account's channel counts nowhere here
  // The other account's channel changes nothing that could be waited for, so this insert supplies
  // a visible change. Had n3 been counted too, news would stand at 3 and the wait for 2 would
  // fail.
  container.write([](db::Writer& writer) {
    writer.insert<db::ChannelsTable>({.accountId = kFirst,
                                      .id = u"s2"_s,
                                      .name = u"s2"_s,
                                      .categoryId = u"sport"_s,
                                      .sortIndex = 9});
  });
  const QHash<QString, qint64> more{{u"news"_s, 2}, {u"sport"_s, 2}};
  EXPECT_TRUE(eventually(*counts, [&](const auto& map) { return map == more; }));
}

TEST_F(LiveProvidersTest, HoldersOfAKeyShareOneMemberAndOneVectorOfRows) {
  addChannels({u"c1"_s, u"c2"_s});
  setLocked(LockKind::channel, u"c1"_s, true);
  std::shared_ptr<const LiveChannels> first = list(kLocked);
  std::shared_ptr<const LiveChannels> second = list(kLocked);
  EXPECT_EQ(first, second);
  EXPECT_EQ(settled(*first, u"c1"_s), u"c1"_s);
  // A shared owner of the rows, not a copy, so comparing the raw pointers shows whether both
  // holders read the same vector.
  const ChannelRows rows = first->value();
  EXPECT_EQ(second->value().get(), rows.get());

  // A new lock set that locks the same channels keeps the rows and tells no one.
  const ListRecorder seen(*first);
  setLocked(LockKind::movieCategory, u"m"_s, true);
  // Waits until the new lock has arrived, since the checks below would prove nothing about a
  // change that is still under way.
  EXPECT_TRUE(eventually(*providers().share(locksProvider),
                         [](const QSet<LockKey>& set) { return set.size() == 2; }));
  EXPECT_EQ(first->value().get(), rows.get());
  EXPECT_EQ(seen.lines(), QStringList{});

  // The member goes with its last holder; the next read starts afresh.
  const LiveChannels* const member = first.get();
  first.reset();
  EXPECT_EQ(list(kLocked).get(), member) << "still held by the second holder";
  // A weak pointer shows the member's end. Comparing addresses could not, because a new member may
  // be created at the old one's address.
  const std::weak_ptr<const LiveChannels> watched = second;
  second.reset();
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(idsOf(*rows), QStringList{u"c1"_s}) << "the rows stay with whoever holds them";
}

// The screens that show all channels share its one list while either holds it: the live TV screen
// and the player's channel panel point their rows into the list itself, not a copy, and one new
// list reaches them both.
TEST_F(LiveProvidersTest, TheScreensOfAllChannelsShareOneList) {
  addChannels({u"c1/news"_s, u"c2"_s, u"c3/sport"_s});
  LiveScreenViewModel live;
  live.attach(providers());
  ChannelPanelModel panel;  // no category: all channels
  panel.attach(providers());
  std::shared_ptr<const LiveChannels> all = list(kAll);
  // Captures `all` by reference, so it also works after that pointer has been let go and taken
  // again, and it reads the rows anew on each call.
  const auto bothShow = [&](int count) {
    const ChannelRows& rows = all->value();
    return rows && rows->size() == count &&
           std::ranges::all_of(std::array{live.channels(), panel.rows()}, [&](auto* shown) {
             // Equal addresses of the first row show that each screen reads the list's own
             // storage; equal counts would hold for copies too. The count has to be above zero,
             // because front() is read.
             return shown->rowCount() == count && &shown->channelAt(0) == &rows->front();
           });
  };
  ASSERT_TRUE(testing::waitUntil([&] { return bothShow(3); }));

  const LiveChannels* const member = all.get();
  // Lets go of the test's own hold, so that the two screens alone keep the list alive until it is
  // asked for again.
  all.reset();
  all = list(kAll);
  EXPECT_EQ(all.get(), member) << "held by the screens meanwhile";

  container.write([](db::Writer& writer) {
    writer.insert<db::ChannelsTable>(
        {.accountId = kFirst, .id = u"c4"_s, .name = u"c4"_s, .sortIndex = 9});
  });
  // Passes once both screens have moved to the new rows; one still pointing at the old ones would
  // fail on the count or on the address.
  EXPECT_TRUE(testing::waitUntil([&] { return bothShow(4); }));
}

}  // namespace
}  // namespace zelvo
