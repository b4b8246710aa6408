/*
 * Runs the account-bound providers against a test database, a controlled clock and a loopback HTTP
 * server. Tests write rows through the fixture's helpers, read a provider and wait in the event
 * loop until its observable value matches, since queries answer later. The active account selects
 * the rows that show, so switching or clearing it must change the values already held. Time moves
 * when a test advances it, which drives both the order of watched channels and the clock ticks
 * that refresh the live list.
 */
#include "features/common/feature_providers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "data/credentials/credential_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/movie_details_source.h"
#include "features/common/numbered_ids.h"
#include "features/common/series_details_source.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Failures show texts as text.
namespace zelvo {
namespace {

using testing::numbered;

using testing::HttpTestServer;
using testing::Response;

const QString kFirst = u"first"_s;
const QString kSecond = u"second"_s;
const QString kXtream = u"xtream"_s;

// Serves any row type with an id member of its own.
template <typename Row>
QStringList idsOf(const QList<Row>& rows) {
  QStringList ids;
  for (const Row& row : rows) {
    ids.append(row.id);
  }
  return ids;
}

// A live item keeps its id inside its channel. This overload is preferred to the template for such
// lists, so settledIds() works for both kinds.
QStringList idsOf(const QList<LiveItem>& items) {
  QStringList ids;
  for (const LiveItem& item : items) {
    ids.append(item.channel.id);
  }
  return ids;
}

// Runs the event loop until the value holds what `holds` asks for.
template <typename Source, typename Holds>
bool eventually(const Source& source, Holds holds) {
  // A source without a value yet counts as not settled, so the predicate is never handed an empty
  // optional.
  return testing::waitUntil([&] { return source.value() && holds(*source.value()); });
}

// The ids of the value once they are `expected`; what they were otherwise.
template <typename Source>
QStringList settledIds(const Source& source, const QStringList& expected) {
  // The result is dropped on purpose: if the wait runs out, the caller's comparison fails and
  // prints the ids that were really there.
  eventually(source, [&](const auto& value) { return idsOf(value) == expected; });
  return source.value() ? idsOf(*source.value()) : QStringList{u"(none)"_s};
}

// Two accounts and an Xtream account on a loopback server, wired as the program wires them, with
// the first account active.
class FeatureProvidersTest : public ::testing::Test {
 protected:
  // The account rows come first, then the credentials stored under the Xtream account's id, and
  // the first account is made active last. The login points at the loopback server, so requests
  // for that account stay on this machine.
  void SetUp() override {
    container.usePreferences();
    container.write([](db::Writer& writer) {
      for (const QString& id : {kFirst, kSecond, kXtream}) {
        writer.insert<db::AccountsTable>(
            {.id = id,
             .name = id,
             .kind = id == kXtream ? AccountKind::xtream : AccountKind::m3u,
             .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      }
    });
    // Waits for the save to finish, so that no test starts without the login in place.
    testing::waitFor(
        providers()
            .get(credentialStoreProvider)
            .save(kXtream, XtreamCredentials(server.url().toString(), u"user"_s, u"secret"_s)));
    container.activate(kFirst);
  }

  Providers& providers() { return container.providers; }

  void setAdultFilter(bool on) { container.changeSettings({.adultFilter = on}); }

  // Channels in the order given, each "id", "id/category" or "id/category/guide id".
  void addChannels(const QStringList& specs, const QString& accountId = kFirst) {
    container.write([specs, accountId](db::Writer& writer) {
      qint64 sortIndex = 0;
      for (const QString& spec : specs) {
        const QStringList parts = spec.split(u'/');
        // Yields nothing for a part that is absent or empty. "guided//news.uk" splits into
        // "guided", "" and "news.uk", which gives no category but a guide id.
        const auto part = [&parts](qsizetype index) {
          return parts.size() > index && !parts[index].isEmpty() ? std::optional(parts[index])
                                                                 : std::nullopt;
        };
        // The sort index restarts at 0 with each call, so one call's order is the catalogue order.
        // Channels of the same account added by a second call would tie with the first ones.
        writer.insert<db::ChannelsTable>({.accountId = accountId,
                                          .id = parts[0],
                                          .name = parts[0],
                                          .categoryId = part(1),
                                          .epgId = part(2),
                                          .sortIndex = sortIndex++});
      }
    });
  }
  void addLiveCategory(const QString& id, bool adult) {
    container.write([id, adult](db::Writer& writer) {
      writer.insert<db::CategoriesTable>({.accountId = kFirst,
                                          .kind = ContentKind::live,
                                          .id = id,
                                          .name = id,
                                          .sortIndex = 0,
                                          .isAdult = adult});
    });
  }
  // This toggles: an id that is already a favourite is removed. The ids are handled one at a time,
  // so their order is the order in which they were added.
  void addFavorites(const QStringList& ids, const QString& accountId = kFirst) {
    for (const QString& id : ids) {
      testing::waitFor(library().toggleFavorite(accountId, ContentKind::live, id));
    }
  }
  // Watched one after another, so the last is the most recent.
  void watch(const QStringList& ids) {
    for (const QString& id : ids) {
      // Without the step of a second, two watches would carry the same time and their order would
      // be undecided.
      container.time.clock().advance(1s);
      testing::waitFor(library().recordLiveWatch(kFirst, id));
    }
  }
  // The guide id has to match the channel's own guide id or, for a channel without one, "stream:"
  // followed by the channel id. The programme belongs to the first account.
  void addProgramme(const QString& guideId, const QDateTime& start, const QDateTime& stop,
                    const QString& title) {
    container.write([=](db::Writer& writer) {
      writer.insert<db::EpgProgrammesTable>({.accountId = kFirst,
                                             .channelId = guideId,
                                             .start = start,
                                             .stop = stop,
                                             .title = title});
    });
  }

  LibraryRepository& library() { return providers().get(libraryRepositoryProvider); }
  QDateTime now() const { return container.time.clock().now(); }

  // Declared before the container, so it is destroyed after it and outlives the providers that
  // send it requests.
  HttpTestServer server;
  testing::DataContainer container;
};

TEST_F(FeatureProvidersTest, WithoutAnActiveAccountEveryValueIsEmpty) {
  addChannels({u"c1"_s, u"c2"_s});
  addFavorites({u"c1"_s});
  watch({u"c2"_s});
  // The rows stay in the database, so an empty result must come from the missing account and not
  // from missing data.
  container.activate(std::nullopt);

  const auto isEmpty = [](const auto& value) { return value.isEmpty(); };
  EXPECT_TRUE(eventually(*favoriteIdsProvider.get(providers(), ContentKind::live), isEmpty));
  EXPECT_TRUE(eventually(*hiddenCategoriesProvider.get(providers(), ContentKind::live), isEmpty));
  EXPECT_TRUE(eventually(*favoriteChannelsProvider.get(providers()), isEmpty));
  EXPECT_TRUE(eventually(*recentChannelsProvider.get(providers()), isEmpty));
  EXPECT_TRUE(eventually(*continueWatchingProvider.get(providers()), isEmpty));
  EXPECT_TRUE(eventually(*popularMoviesProvider.get(providers()), isEmpty));
  EXPECT_TRUE(eventually(*liveNowProvider.get(providers()), isEmpty));
}

TEST_F(FeatureProvidersTest, ListsAreRebuiltForTheNewAccountOnASwitch) {
  addChannels({u"a1"_s, u"a2"_s});
  addChannels({u"b1"_s, u"b2"_s, u"b3"_s}, kSecond);
  addFavorites({u"a2"_s});
  addFavorites({u"b3"_s, u"b1"_s}, kSecond);
  const std::shared_ptr<const AccountQuery<QList<Channel>>> favorites =
      favoriteChannelsProvider.get(providers());
  const std::shared_ptr<const LiveNow> live = liveNowProvider.get(providers());
  EXPECT_EQ(settledIds(*favorites, {u"a2"_s}), QStringList{u"a2"_s});
  // "a2" leads as the favourite although "a1" comes first in the catalogue.
  EXPECT_EQ(settledIds(*live, {u"a2"_s, u"a1"_s}), (QStringList{u"a2"_s, u"a1"_s}));

  // What each value shows from the switch on: nothing of the first account, not even for a moment.
  QStringList favoritesSeen;
  QStringList liveSeen;
  const auto record = [](const auto& source, QStringList& seen) {
    // Reads the value at the moment of each change, which catches short-lived states that waiting
    // for the final list would miss.
    QObject::connect(&source, &ObservableBase::changed, &source, [&source, &seen] {
      seen.append(source.value() ? idsOf(*source.value()).join(u' ') : u"(none)"_s);
    });
  };
  record(*favorites, favoritesSeen);
  record(*live, liveSeen);
  // The recorders are connected before the switch; connected later, they could miss the first
  // change.
  container.activate(kSecond);
  EXPECT_EQ(settledIds(*favorites, {u"b3"_s, u"b1"_s}), (QStringList{u"b3"_s, u"b1"_s}));
  EXPECT_EQ(settledIds(*live, {u"b3"_s, u"b1"_s, u"b2"_s}),
            (QStringList{u"b3"_s, u"b1"_s, u"b2"_s}));
  // Exactly two changes: the value is cleared, then the second account's list arrives. A leftover
  // "a2" would show up as a further entry or in place of "(none)".
  EXPECT_EQ(favoritesSeen, (QStringList{u"(none)"_s, u"b3 b1"_s}));
  EXPECT_EQ(liveSeen, (QStringList{u"(none)"_s, u"b3 b1 b2"_s}));
  const std::shared_ptr<const AccountQuery<QSet<QString>>> ids =
      favoriteIdsProvider.get(providers(), ContentKind::live);
  EXPECT_TRUE(eventually(*ids, [](const QSet<QString>& value) {
    return value == QSet<QString>{u"b1"_s, u"b3"_s};
  }));
}

TEST_F(FeatureProvidersTest, LiveNowListsFavoritesThenRecentsThenTheCatalog) {
  addChannels(numbered(u"c"_s, 1, 20));
  addFavorites({u"c5"_s, u"c9"_s, u"c3"_s});
  // Ten recents are more than the list has room for, so some must be cut.
  watch(numbered(u"c"_s, 10, 19));  // c19 the most recent
  const std::shared_ptr<const LiveNow> live = liveNowProvider.get(providers());
  // Eight places: the three favourites in the order they were added, then the five latest of the
  // ten recents, c19 down to c15.
  const QStringList threeAndFive = {u"c5"_s,  u"c9"_s,  u"c3"_s,  u"c19"_s,
                                    u"c18"_s, u"c17"_s, u"c16"_s, u"c15"_s};
  EXPECT_EQ(settledIds(*live, threeAndFive), threeAndFive);

  // A favourite that is also recent stays at its favourite place; the catalogue fills up.
  addFavorites({u"c5"_s, u"c9"_s, u"c3"_s});  // toggled off again
  watch({u"c9"_s});
  // With no favourites left, the latest watch "c9" leads and c19 to c13 take the other seven
  // places.
  const QStringList recentsAndCatalog = {u"c9"_s,  u"c19"_s, u"c18"_s, u"c17"_s,
                                         u"c16"_s, u"c15"_s, u"c14"_s, u"c13"_s};
  EXPECT_EQ(settledIds(*live, recentsAndCatalog), recentsAndCatalog);
  addFavorites({u"c13"_s});
  // "c13" moves from the last place to the first and is not listed twice, so the recents now end
  // at c14.
  const QStringList favoriteFirst = {u"c13"_s, u"c9"_s,  u"c19"_s, u"c18"_s,
                                     u"c17"_s, u"c16"_s, u"c15"_s, u"c14"_s};
  EXPECT_EQ(settledIds(*live, favoriteFirst), favoriteFirst);
}

TEST_F(FeatureProvidersTest, LiveNowTakesCatalogChangesAtTheNextTick) {
  addChannels({u"c1"_s, u"c2"_s});
  const std::shared_ptr<const LiveNow> live = liveNowProvider.get(providers());
  EXPECT_EQ(settledIds(*live, {u"c1"_s, u"c2"_s}), (QStringList{u"c1"_s, u"c2"_s}));

  container.write([](db::Writer& writer) {
    // The index of -1 sorts the new channel ahead of the two that start at 0, so its arrival shows
    // at the front.
    writer.insert<db::ChannelsTable>(
        {.accountId = kFirst, .id = u"c0"_s, .name = u"c0"_s, .sortIndex = -1});
  });
  // The write alone is not relied on to refresh the list; the tick makes it read the catalogue
  // again.
  container.time.advance(kClockTick);
  EXPECT_EQ(settledIds(*live, {u"c0"_s, u"c1"_s, u"c2"_s}),
            (QStringList{u"c0"_s, u"c1"_s, u"c2"_s}));
}

TEST_F(FeatureProvidersTest, AnAdultFavoriteIsLeftOutWhileTheFilterIsOn) {
  addLiveCategory(u"adult"_s, true);
  addLiveCategory(u"news"_s, false);
  addChannels({u"n1/news"_s, u"x1/adult"_s, u"n2/news"_s, u"free"_s});
  addFavorites({u"x1"_s, u"n2"_s});
  const std::shared_ptr<const LiveNow> live = liveNowProvider.get(providers());
  // The filter is on here without being set. "free" has no category and so is not hidden.
  EXPECT_EQ(settledIds(*live, {u"n2"_s, u"n1"_s, u"free"_s}),
            (QStringList{u"n2"_s, u"n1"_s, u"free"_s}));

  setAdultFilter(false);
  // The favourite was hidden and not deleted, so it returns to its first place once the filter is
  // off.
  EXPECT_EQ(settledIds(*live, {u"x1"_s, u"n2"_s, u"n1"_s, u"free"_s}),
            (QStringList{u"x1"_s, u"n2"_s, u"n1"_s, u"free"_s}));
  setAdultFilter(true);
  EXPECT_EQ(settledIds(*live, {u"n2"_s, u"n1"_s, u"free"_s}),
            (QStringList{u"n2"_s, u"n1"_s, u"free"_s}));
}

TEST_F(FeatureProvidersTest, HiddenCategoriesFollowTheAdultFilter) {
  addLiveCategory(u"adult"_s, true);
  addLiveCategory(u"news"_s, false);
  setAdultFilter(false);
  const std::shared_ptr<const HiddenCategories> hidden =
      hiddenCategoriesProvider.get(providers(), ContentKind::live);
  // Given at once: no query of the categories runs.
  ASSERT_TRUE(hidden->value().has_value());
  EXPECT_TRUE(hidden->value()->isEmpty());

  // The same object has to follow the setting, so the test keeps the pointer it got while the
  // filter was off.
  setAdultFilter(true);
  EXPECT_TRUE(eventually(
      *hidden, [](const QSet<QString>& ids) { return ids == QSet<QString>{u"adult"_s}; }));
  // Asking again for the same kind gives the object already in use and not a second query.
  EXPECT_EQ(hiddenCategoriesProvider.get(providers(), ContentKind::live), hidden);
  // The adult category is of the live kind, so nothing is hidden among movies.
  EXPECT_TRUE(eventually(*hiddenCategoriesProvider.get(providers(), ContentKind::movie),
                         [](const QSet<QString>& ids) { return ids.isEmpty(); }));
}

TEST_F(FeatureProvidersTest, LiveNowLooksChannelsUpInTheGuideAtTheClocksTime) {
  // Three ways to the guide: "guided" by its own guide id, "plain" by the "stream:" key built from
  // its channel id, and "silent" with no programme under either.
  addChannels({u"guided//news.uk"_s, u"plain"_s, u"silent"_s});
  const QDateTime start = now();
  addProgramme(u"news.uk"_s, start.addSecs(-600), start.addSecs(60), u"Headlines"_s);
  addProgramme(u"news.uk"_s, start.addSecs(60), start.addSecs(3600), u"Weather"_s);
  // Spans the whole test, so "Film" must stay the same while the first channel moves on.
  addProgramme(u"stream:plain"_s, start.addSecs(-60), start.addSecs(3600), u"Film"_s);
  const std::shared_ptr<const LiveNow> live = liveNowProvider.get(providers());
  const auto nowTitles = [](const QList<LiveItem>& items) {
    QStringList titles;
    for (const LiveItem& item : items) {
      // Tells a channel without a guide entry apart from one whose guide has nothing on at this
      // time.
      titles.append(!item.nowNext       ? u"(no guide)"_s
                    : item.nowNext->now ? item.nowNext->now->title
                                        : u"(nothing now)"_s);
    }
    return titles;
  };
  const QStringList first = {u"Headlines"_s, u"Film"_s, u"(no guide)"_s};
  EXPECT_TRUE(eventually(*live, [&](const auto& items) { return nowTitles(items) == first; }));
  EXPECT_EQ(live->value()->at(0).nowNext->next->title, u"Weather"_s);

  container.time.advance(kClockTick * 2);  // past the end of "Headlines"
  const QStringList later = {u"Weather"_s, u"Film"_s, u"(no guide)"_s};
  EXPECT_TRUE(eventually(*live, [&](const auto& items) { return nowTitles(items) == later; }));
}

TEST_F(FeatureProvidersTest, TheClockGivesTheLocalTimeAtOnceAndEveryThirtySeconds) {
  const std::shared_ptr<const Observable<QDateTime>> clock = providers().share(localClockProvider);
  const QDateTime start = now();
  EXPECT_EQ(clock->value(), start);
  // Checked separately because comparing two QDateTime values compares the moment and ignores how
  // it is expressed.
  EXPECT_EQ(clock->value().timeSpec(), Qt::LocalTime);

  // One millisecond short of the tick the value must stand still, although the clock beneath it
  // has moved.
  container.time.advance(kClockTick - 1ms);
  EXPECT_EQ(clock->value(), start);
  container.time.advance(1ms);
  EXPECT_EQ(clock->value(), start.addMSecs(kClockTick.count()));
  container.time.advance(kClockTick * 3);
  // One tick before and three in a single jump make four, so a long jump leaves the clock at the
  // current time and not one tick on.
  EXPECT_EQ(clock->value(), start.addMSecs(kClockTick.count() * 4));
}

// Of 25 rows, each shelf keeps 20. Ratings rise with the index while dates fall, so the two orders
// run opposite ways and a shelf sorted by the wrong column fails.
TEST_F(FeatureProvidersTest, ShelvesHoldTwentyRowsInTheirOrder) {
  container.write([](db::Writer& writer) {
    for (int index = 0; index < 25; ++index) {
      const QString id = QString::number(index);
      // Index 0 gets second 1000 and is the newest; index 24 gets 976 and is the oldest.
      const QDateTime added = QDateTime::fromSecsSinceEpoch(1000 - index);
      writer.insert<db::MoviesTable>({.accountId = kFirst,
                                      .id = u"m"_s + id,
                                      .name = id,
                                      .rating = index,
                                      .addedAt = added,
                                      .sortIndex = index});
      writer.insert<db::SeriesTable>({.accountId = kFirst,
                                      .id = u"s"_s + id,
                                      .name = id,
                                      .rating = index,
                                      .updatedAt = added,
                                      .sortIndex = index});
    }
  });
  QStringList newest;
  QStringList best;
  for (int index = 0; index < 20; ++index) {
    newest.append(QString::number(index));
    // Runs from 24 down to 5, so the five lowest rated rows fall off.
    best.append(QString::number(24 - index));
  }
  // Takes the list by value, so prefixing for movies leaves the caller's ids bare for series.
  const auto prefixed = [](const QString& prefix, QStringList ids) {
    for (QString& id : ids) {
      id.prepend(prefix);
    }
    return ids;
  };
  EXPECT_EQ(settledIds(*recentMoviesProvider.get(providers()), prefixed(u"m"_s, newest)),
            prefixed(u"m"_s, newest));
  EXPECT_EQ(settledIds(*popularMoviesProvider.get(providers()), prefixed(u"m"_s, best)),
            prefixed(u"m"_s, best));
  EXPECT_EQ(settledIds(*recentSeriesProvider.get(providers()), prefixed(u"s"_s, newest)),
            prefixed(u"s"_s, newest));
  EXPECT_EQ(settledIds(*popularSeriesProvider.get(providers()), prefixed(u"s"_s, best)),
            prefixed(u"s"_s, best));
}

// The cast is unchecked: the member must really be a request for this Details type. It lets the
// table of cases below hold movies and series behind one base type.
template <typename Details>
const AccountRequest<std::optional<Details>>& requestOf(const ObservableBase& member) {
  return static_cast<const AccountRequest<std::optional<Details>>&>(member);
}

template <typename Details>
bool answered(const ObservableBase& member) {
  // Two layers: the outer optional is empty until an answer arrives, the inner one when the answer
  // holds no details. Both are tested before the cast is read.
  const std::optional<std::optional<Details>>& details = requestOf<Details>(member).value();
  return details && *details && (*details)->cast.toString() == u"Ann"_s;
}

template <typename Details>
bool failed(const ObservableBase& member) {
  return requestOf<Details>(member).failed();
}

// The details families keep an answer for the next visit, but not a failure: a failed first
// request would otherwise hide the plot and the cast until the program is started again.
TEST_F(FeatureProvidersTest, DetailsAreKeptButAFailureIsAskedAgain) {
  // The routes below are requested with this account's login, which leads to the loopback server.
  container.activate(kXtream);
  // Plain function pointers suffice, since the lambdas capture nothing; each case pairs its reader
  // with the checks for the same Details type.
  const struct {
    const char* name;
    QString target;
    QByteArray answer;
    std::shared_ptr<ObservableBase> (*read)(Providers&);
    bool (*answered)(const ObservableBase&);
    bool (*failed)(const ObservableBase&);
  } cases[] = {
      {"movie", u"/player_api.php?action=get_vod_info&vod_id=7"_s, R"({"info":{"cast":"Ann"}})",
       [](Providers& providers) -> std::shared_ptr<ObservableBase> {
         return providers.get(movieDetailsSourceProvider).details(u"7"_s);
       },
       &answered<MovieDetails>, &failed<MovieDetails>},
      {"series", u"/player_api.php?action=get_series_info&series_id=s1"_s,
       R"({"info":{"name":"Remote","cast":"Ann"},"episodes":{}})",
       [](Providers& providers) -> std::shared_ptr<ObservableBase> {
         return providers.get(seriesDetailsSourceProvider).details(u"s1"_s);
       },
       &answered<SeriesDetails>, &failed<SeriesDetails>},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    server.route(item.target, Response{.status = 500});
    // Held until the end of the round. While it lives its address cannot be reused, so a different
    // pointer below really means a new request.
    const std::shared_ptr<ObservableBase> failed = item.read(providers());
    ASSERT_TRUE(testing::waitUntil([&] { return item.failed(*failed); }));

    // Replaces the error on the same target, so the next request can succeed.
    server.route(item.target, Response{.body = item.answer});
    const std::shared_ptr<ObservableBase> asked = item.read(providers());
    EXPECT_NE(asked, failed);
    ASSERT_TRUE(testing::waitUntil([&] { return item.answered(*asked); }));
    EXPECT_TRUE(item.failed(*failed)) << "whoever holds the failed answer keeps it";

    // Counted after the good answer. The next read must return the same object and leave the count
    // unchanged.
    const qsizetype requests = server.requests().size();
    EXPECT_EQ(item.read(providers()), asked);
    EXPECT_TRUE(item.answered(*asked));
    EXPECT_EQ(server.requests().size(), requests);
  }
}

TEST_F(FeatureProvidersTest, TheCatalogHeadSkipsExcludedCategoriesAndKeepsItsOrder) {
  container.write([](db::Writer& writer) {
    // By sort index the order is first, hidden, tie2 and tie1, next, late. The two ties are
    // inserted against their id order, so sorting ties by id would show.
    const struct {
      const char* id;
      const char* category;
      qint64 sortIndex;
    } rows[] = {{"late", "a", 9}, {"hidden", "x", 0},     {"tie2", nullptr, 1},
                {"tie1", "a", 1}, {"first", nullptr, -5}, {"next", "b", 2}};
    for (const auto& row : rows) {
      writer.insert<db::ChannelsTable>(
          {.accountId = kFirst,
           .id = QString::fromUtf8(row.id),
           .name = QString::fromUtf8(row.id),
           .categoryId =
               row.category ? std::optional(QString::fromUtf8(row.category)) : std::nullopt,
           .sortIndex = row.sortIndex});
    }
  });
  CatalogRepository& catalog = providers().get(catalogRepositoryProvider);
  const auto whole = [](const QList<Channel>& head) { return head; };
  const auto head = [&](qint64 limit) {
    return idsOf(
        testing::waitFor(catalog.chooseFirstChannels(kFirst, {.excludeCategoryIds = {u"x"_s}},
                                                     limit, whole, now()))
            .channels);
  };
  // The excluded "hidden" takes none of the four places, so the limit counts rows after the
  // exclusion. "first" and "tie2" have no category and must survive it.
  EXPECT_EQ(head(4), (QStringList{u"first"_s, u"tie2"_s, u"tie1"_s, u"next"_s}));
  // A limit beyond the catalogue gives the five rows there are.
  EXPECT_EQ(head(100), (QStringList{u"first"_s, u"tie2"_s, u"tie1"_s, u"next"_s, u"late"_s}));
  EXPECT_EQ(head(0), QStringList{});
  // The second account has no channels, so the rows of the first must not leak in.
  EXPECT_EQ(
      idsOf(testing::waitFor(catalog.chooseFirstChannels(kSecond, {}, 8, whole, now())).channels),
      QStringList{});

  // The guide is read, in the same answer, for the chosen channels and not for the head's others.
  addProgramme(u"stream:first"_s, now().addSecs(-60), now().addSecs(60), u"Early"_s);
  addProgramme(u"stream:tie2"_s, now().addSecs(-60), now().addSecs(60), u"Late"_s);
  // The limit of 2 offers "first" and "tie2", and the chooser drops the first of them. Both have a
  // programme on now, so a guide read for the whole head would hold two keys.
  const ChosenChannels second = testing::waitFor(catalog.chooseFirstChannels(
      kFirst, {.excludeCategoryIds = {u"x"_s}}, 2,
      [](const QList<Channel>& firstTwo) { return firstTwo.mid(1); }, now()));
  EXPECT_EQ(idsOf(second.channels), QStringList{u"tie2"_s});
  EXPECT_EQ(second.guide.keys(), QStringList{u"stream:tie2"_s});
  EXPECT_EQ(second.guide.value(u"stream:tie2"_s).now->title, u"Late"_s);
}

}  // namespace
}  // namespace zelvo
