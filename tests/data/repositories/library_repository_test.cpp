/*
 * Tests favourites, watch progress and the watched lists built on them, against a database file in
 * a temporary folder that each test gets anew. A test seeds catalogue rows through the database's
 * own writer, changes favourites or progress through LibraryRepository, then reads back through
 * the repository, a direct query or a watch. Tasks are waited for to their end, so the steps of a
 * test run strictly in order. To see a watch react, a test notes its run count before the write
 * and hands that count to resultAfter. Time comes from a manual clock, which moves only when a
 * test advances it.
 */
#include "data/repositories/library_repository.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/failure/failure.h"
#include "data/db/zelvo_database.h"
#include "support/progress_printer.h"
#include "support/qstring_printer.h"
#include "support/time/manual_clock.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Failures show texts and rows in their text forms.
namespace zelvo {

// googletest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below.
inline void PrintTo(const Favorite& row, std::ostream* out) {
  *out << db::rowText<db::FavoritesTable>(row).toStdString();
}

namespace {

const QString kAccount = u"a"_s;
const QString kOther = u"b"_s;

template <typename Result>
using Watch = LibraryRepository::Watch<Result>;
using Ids = std::vector<std::string>;
using Positions = std::vector<std::pair<std::string, qint64>>;  // item id, position

// The keys of listed rows, in list order.
template <typename Row>
Ids idsOf(const QList<Row>& rows) {
  Ids ids;
  for (const Row& row : rows) {
    // The branch is picked at compile time, so catalogue rows need no progress member to be usable
    // here.
    if constexpr (std::is_same_v<Row, ContinueItem>) {
      ids.push_back(row.progress.itemId.toStdString());
    } else {
      ids.push_back(row.id.toStdString());
    }
  }
  return ids;
}

// The result of the watch's next run after `runs` runs; with 0, its first result.
template <typename Result>
Result resultAfter(const Watch<Result>& watch, int runs = 0) {
  // The count is compared because a finished watch still holds its previous result. Without it, a
  // caller that has just written could read the list from before the write.
  EXPECT_TRUE(testing::waitUntil([&] { return watch->runCount() > runs; }));
  // A query that failed surfaces as its own exception instead of as a puzzling missing value.
  if (watch->error()) {
    std::rethrow_exception(watch->error());
  }
  return watch->value().value();
}

// Members are built in declaration order and torn down in reverse: the library goes before the
// database, and the temporary folder is deleted last, once the fixture has let go of the file in
// it.
class LibraryRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both accounts are inserted before any test body runs, as the rows that tests write carry one
    // of these account ids.
    write([](db::Writer& writer) {
      for (const QString& id : {kAccount, kOther}) {
        writer.insert<db::AccountsTable>({.id = id,
                                          .name = id,
                                          .kind = AccountKind::xtream,
                                          .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      }
    });
  }

  // Blocks until the job has finished, so whatever the test does next sees the written rows. It
  // goes straight to the database, which lets tests change the catalogue without the repository
  // taking part.
  template <typename Job>
  void write(Job job) {
    auto task = database->write(std::move(job));
    testing::waitFor(std::move(task));
  }

  template <typename T>
  static T await(QCoro::Task<T> task) {
    return testing::waitFor(std::move(task));
  }

  // Every channel gets the same sortIndex, so the order a test sees must come from favourite
  // positions or watch times, not from the catalogue. The name is derived from the id: "c1"
  // becomes "Channel c1".
  void addChannels(const QStringList& ids, const QString& accountId = kAccount) {
    write([ids, accountId](db::Writer& writer) {
      for (const QString& id : ids) {
        writer.insert<db::ChannelsTable>(
            {.accountId = accountId, .id = id, .name = u"Channel "_s + id, .sortIndex = 0});
      }
    });
  }

  void addMovies(const QStringList& ids) {
    write([ids](db::Writer& writer) {
      for (const QString& id : ids) {
        writer.insert<db::MoviesTable>(
            {.accountId = kAccount, .id = id, .name = u"Movie "_s + id, .sortIndex = 0});
      }
    });
  }

  void addSeries(const QString& id) {
    write([id](db::Writer& writer) {
      writer.insert<db::SeriesTable>(
          {.accountId = kAccount, .id = id, .name = u"Series "_s + id, .sortIndex = 0});
    });
  }

  // Season and episode number are fixed, as these tests tell episodes apart by id and link them by
  // seriesId alone.
  void addEpisode(const QString& id, const QString& seriesId) {
    write([id, seriesId](db::Writer& writer) {
      writer.insert<db::EpisodesTable>({.accountId = kAccount,
                                        .id = id,
                                        .seriesId = seriesId,
                                        .season = 1,
                                        .episode = 1,
                                        .title = u"Episode "_s + id});
    });
  }

  // The account's favourites of the kind as (item id, position), by position.
  Positions positions(ContentKind kind, const QString& accountId = kAccount) {
    // Queries the table directly, so gaps in the numbering show up that a favourites list in mere
    // order would hide. Sorting by item_id as well keeps the result stable should two rows share a
    // position.
    auto reading = database->read([kind, accountId](db::Reader& reader) {
      Positions rows;
      for (const Favorite& row : reader.select<db::FavoritesTable>(
               "WHERE account_id = ? AND kind = ? ORDER BY position, item_id",
               {accountId, nameOf(kind).toString()})) {
        rows.emplace_back(row.itemId.toStdString(), row.position);
      }
      return rows;
    });
    return testing::waitFor(std::move(reading));
  }

  // Returns true when the call added the favourite and false when it removed it.
  bool toggle(ContentKind kind, const QString& itemId, const QString& accountId = kAccount) {
    return await(library.toggleFavorite(accountId, kind, itemId));
  }

  // Length comes before position, and both have the same type, so swapped arguments still compile.
  // Leaving out seriesId saves a row without one, even over a row that had one.
  void save(ProgressKind kind, const QString& itemId, microseconds length, microseconds position,
            std::optional<QString> seriesId = {}) {
    await(library.saveProgress(kAccount, kind, itemId, length, position, std::move(seriesId)));
  }

  std::optional<WatchProgress> progressOf(ProgressKind kind, const QString& itemId) {
    return await(library.progress(kAccount, kind, itemId));
  }

  // The clock's time as the database keeps it: whole seconds.
  QDateTime storedNow() const {
    // The clock starts at 12:00:00.400 and the stored time is 12:00:00, so comparing a row with
    // clock->now() directly would fail.
    return QDateTime::fromSecsSinceEpoch(clock->now().toSecsSinceEpoch());
  }

  // Rows written within one second have no fixed order among themselves.
  void nextSecond() { clock->advance(1s); }

  QTemporaryDir folder;
  std::shared_ptr<ZelvoDatabase> database =
      std::make_shared<ZelvoDatabase>(folder.filePath(u"zelvo.sqlite"_s), folder.path());
  // The 400 ms are there on purpose: with a start on a full second, the cut to whole seconds would
  // go untested.
  std::shared_ptr<ManualClock> clock =
      std::make_shared<ManualClock>(QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0, 400), Qt::UTC));
  // Shares the database that the helpers write to and the clock that nextSecond() advances. A
  // separate instance of either would leave the tests checking something the library never sees.
  LibraryRepository library{database, clock};
};

TEST_F(LibraryRepositoryTest, ANewFavoriteGoesAfterTheLastOfItsAccountAndKind) {
  for (const QString& id : {u"x"_s, u"y"_s, u"z"_s}) {
    EXPECT_TRUE(toggle(ContentKind::live, id));
  }
  EXPECT_TRUE(toggle(ContentKind::movie, u"m"_s));
  EXPECT_TRUE(toggle(ContentKind::live, u"o"_s, kOther));

  // x, y and z hold 0, 1 and 2. With y gone two rows remain, yet w gets 3: the next position is
  // one above the highest in use, not the number of rows.
  EXPECT_FALSE(toggle(ContentKind::live, u"y"_s));
  EXPECT_TRUE(toggle(ContentKind::live, u"w"_s));
  EXPECT_EQ(positions(ContentKind::live), (Positions{{"x", 0}, {"z", 2}, {"w", 3}}))
      << "a removal leaves a gap";

  // With w gone the highest position is 2 again, so v gets 3.
  EXPECT_FALSE(toggle(ContentKind::live, u"w"_s));
  EXPECT_TRUE(toggle(ContentKind::live, u"v"_s));
  EXPECT_EQ(positions(ContentKind::live), (Positions{{"x", 0}, {"z", 2}, {"v", 3}}))
      << "the last one's position is taken again";
  // Each kind and each account counts from 0 on its own, whatever the live favourites of the first
  // account have reached.
  EXPECT_EQ(positions(ContentKind::movie), (Positions{{"m", 0}}));
  EXPECT_EQ(positions(ContentKind::live, kOther), (Positions{{"o", 0}}));
}

TEST_F(LibraryRepositoryTest, TogglingTwiceAddsThenRemoves) {
  EXPECT_TRUE(toggle(ContentKind::series, u"s"_s));
  EXPECT_FALSE(toggle(ContentKind::series, u"s"_s));
  EXPECT_TRUE(positions(ContentKind::series).empty());
}

TEST_F(LibraryRepositoryTest, ARemovedFavoriteIsRestoredWithItsPositionAndTimeAdded) {
  toggle(ContentKind::live, u"x"_s);
  // Taken before the clock moves, as this is the time the restored row must carry two seconds
  // later.
  const QDateTime added = storedNow();
  nextSecond();
  toggle(ContentKind::live, u"y"_s);
  nextSecond();

  // The removal hands back the whole row, which is all that restoreFavorite needs to undo it.
  const auto removed = await(library.removeFavorite(kAccount, ContentKind::live, u"x"_s));
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(removed->row, (Favorite{.accountId = kAccount,
                                    .kind = ContentKind::live,
                                    .itemId = u"x"_s,
                                    .position = 0,
                                    .addedAt = added}));
  EXPECT_EQ(await(library.removeFavorite(kAccount, ContentKind::live, u"x"_s)), std::nullopt)
      << "no longer a favourite";

  // This puts x behind y, at position 2 and with a newer time. The restore has to replace that row
  // rather than fail on it or keep it.
  toggle(ContentKind::live, u"x"_s);  // added again before the undo
  await(library.restoreFavorite(*removed));
  // The query asks for the item id alone and the comparison is with a list of one, so a second row
  // for x would fail the test too.
  auto rows = database->read([](db::Reader& reader) {
    return reader.select<db::FavoritesTable>("WHERE item_id = ?", {u"x"_s});
  });
  EXPECT_EQ(testing::waitFor(std::move(rows)), QList<Favorite>{removed->row});
  EXPECT_EQ(positions(ContentKind::live), (Positions{{"x", 0}, {"y", 1}}));
}

// The ids get 0, 1, 2 in the order given: c, a, b. The unknown id adds no row, and d, which is not
// in the list, stays at 3. The catalogue rows are needed only for the watch at the end, since it
// lists no favourite without one.
TEST_F(LibraryRepositoryTest, ReorderingNumbersTheGivenIdsInTheirOrder) {
  addMovies({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
  for (const QString& id : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
    toggle(ContentKind::movie, id);
  }

  await(library.reorderFavorites(kAccount, ContentKind::movie,
                                 {u"c"_s, u"a"_s, u"b"_s, u"no favourite"_s}));

  EXPECT_EQ(positions(ContentKind::movie), (Positions{{"c", 0}, {"a", 1}, {"b", 2}, {"d", 3}}))
      << "a favourite missing from the list keeps its position";
  EXPECT_EQ(idsOf(resultAfter(library.watchFavoriteMovies(kAccount))), (Ids{"c", "a", "b", "d"}));
}

TEST_F(LibraryRepositoryTest, FavoriteListsHoldTheCatalogRowsOfTheirKindAndAccount) {
  addChannels({u"c1"_s, u"c2"_s});
  // The same id under another account shows whether rows are matched by account as well as by id.
  addChannels({u"c1"_s}, kOther);
  addMovies({u"m1"_s});
  addSeries(u"s1"_s);
  // The three get positions 0, 1 and 2, with "gone" in the middle although it has no channel row.
  for (const QString& id : {u"c1"_s, u"gone"_s, u"c2"_s}) {
    toggle(ContentKind::live, id);
  }
  toggle(ContentKind::movie, u"m1"_s);
  toggle(ContentKind::series, u"s1"_s);
  toggle(ContentKind::live, u"c1"_s, kOther);

  const auto channels = library.watchFavoriteChannels(kAccount);
  const QList<Channel> listed = resultAfter(channels);
  EXPECT_EQ(idsOf(listed), (Ids{"c1", "c2"})) << "a channel the catalogue lacks is left out";
  EXPECT_EQ(listed.front().accountId, kAccount);
  EXPECT_EQ(listed.front().name, u"Channel c1"_s);
  // The id set is independent of the catalogue, so "gone" is in it while the channel list leaves
  // it out.
  EXPECT_EQ(resultAfter(library.watchFavoriteIds(kAccount, ContentKind::live)),
            (QSet<QString>{u"c1"_s, u"gone"_s, u"c2"_s}));
  EXPECT_EQ(idsOf(resultAfter(library.watchFavoriteMovies(kAccount))), Ids{"m1"});
  EXPECT_EQ(idsOf(resultAfter(library.watchFavoriteSeries(kAccount))), Ids{"s1"});
  EXPECT_EQ(resultAfter(library.watchFavoriteChannels(kOther)).front().accountId, kOther);

  // Read before the insert, so that resultAfter waits for the run the insert causes.
  const int runs = channels->runCount();
  addChannels({u"gone"_s});  // delivered again by a later sync
  // A change to the channels alone reruns the watch. The favourite kept position 1 while its
  // channel was missing, so it comes back between c1 and c2.
  EXPECT_EQ(idsOf(resultAfter(channels, runs)), (Ids{"c1", "gone", "c2"}));
}

// How a saved position is judged: completed, and where a title resumes.
struct SaveCase {
  // Also becomes the last part of the test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  microseconds length;
  microseconds position;
  bool completed;
  // Empty when the title has no position to resume from, which is not the same as resuming at
  // zero.
  std::optional<milliseconds> resume;
};

void PrintTo(const SaveCase& tested, std::ostream* out) {
  *out << tested.name;
}

class SaveProgressTest : public LibraryRepositoryTest,
                         public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveProgressTest, JudgesCompletionAndResumePosition) {
  const SaveCase& saved = GetParam();
  save(ProgressKind::movie, u"m"_s, saved.length, saved.position);

  const auto row = progressOf(ProgressKind::movie, u"m"_s);
  ASSERT_TRUE(row.has_value());
  // Either of two rules completes a title. 57 of 60 min is exactly 95 % and counts; 56:59 is just
  // below that with 61 s left and does not. At 9:01 of 10 min only 59 s are left, which counts at
  // about 90 %, while 9:00 leaves exactly a minute and does not.
  EXPECT_EQ(row->completed, saved.completed);
  EXPECT_EQ(row->durationMs, std::chrono::duration_cast<milliseconds>(saved.length).count());
  // Fractions of a millisecond are cut off, not rounded: 30 s and 999 µs is stored as 30,000 ms.
  EXPECT_EQ(row->positionMs, std::chrono::duration_cast<milliseconds>(saved.position).count());
  // A completed title has nothing to resume, and neither has one under 30 s: 29,999 ms gives no
  // position, 30,000 ms does.
  EXPECT_EQ(await(library.resumePosition(kAccount, ProgressKind::movie, u"m"_s)), saved.resume);
}

// Two cases guard the arithmetic. With length 0 neither completion rule may apply, so 45 min stays
// in progress and can be resumed. A position of 70 min in a 60 min title counts as completed
// although the time left would be negative.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, SaveProgressTest,
    ::testing::Values(
        SaveCase{"NinetyFivePercent", 60min, 57min, true, std::nullopt},
        SaveCase{"JustUnderNinetyFivePercent", 60min, 56min + 59s, false, 56min + 59s},
        SaveCase{"UnderAMinuteLeft", 10min, 9min + 1s, true, std::nullopt},
        SaveCase{"ExactlyAMinuteLeft", 10min, 9min, false, 9min},
        SaveCase{"TitleUnderAMinuteAtItsStart", 59s, 0s, true, std::nullopt},
        SaveCase{"UnknownLength", 0s, 45min, false, 45min},
        SaveCase{"JustUnderThirtySeconds", 60min, 29'999ms, false, std::nullopt},
        SaveCase{"ThirtySecondsWithAFraction", 60min + 999us, 30s + 999us, false, 30s},
        SaveCase{"BeyondTheLength", 60min, 70min, true, std::nullopt}),
    [](const ::testing::TestParamInfo<SaveCase>& tested) {
      return std::string(tested.param.name);
    });

TEST_F(LibraryRepositoryTest, ALaterSaveRewritesTheWholeRow) {
  // 44:30 of 45:00 leaves 30 s, so the row is completed; in milliseconds that is 2,670,000 of
  // 2,700,000.
  save(ProgressKind::episode, u"e1"_s, 45min, 44min + 30s, u"s1"_s);
  EXPECT_EQ(progressOf(ProgressKind::episode, u"e1"_s),
            (WatchProgress{.accountId = kAccount,
                           .kind = ProgressKind::episode,
                           .itemId = u"e1"_s,
                           .seriesId = u"s1"_s,
                           .positionMs = 2'670'000,
                           .durationMs = 2'700'000,
                           .completed = true,
                           .updatedAt = storedNow()}));

  nextSecond();
  // The series id is left out on purpose, to show that a save replaces the row instead of merging
  // into it.
  save(ProgressKind::episode, u"e1"_s, 45min, 5min);
  EXPECT_EQ(progressOf(ProgressKind::episode, u"e1"_s),
            (WatchProgress{.accountId = kAccount,
                           .kind = ProgressKind::episode,
                           .itemId = u"e1"_s,
                           .seriesId = std::nullopt,
                           .positionMs = 300'000,
                           .durationMs = 2'700'000,
                           .completed = false,
                           .updatedAt = storedNow()}))
      << "an earlier position is in progress again, and no series id clears the stored one";
}

TEST_F(LibraryRepositoryTest, ProgressMatchesItsKindOnly) {
  save(ProgressKind::episode, u"x"_s, 45min, 10min, u"s1"_s);

  // watchProgress takes no kind and reports the movie row, so an episode with the same id must not
  // show up in it.
  EXPECT_EQ(resultAfter(library.watchProgress(kAccount, u"x"_s)), std::nullopt);
  EXPECT_EQ(progressOf(ProgressKind::movie, u"x"_s), std::nullopt);
  EXPECT_EQ(await(library.resumePosition(kAccount, ProgressKind::movie, u"x"_s)), std::nullopt);
  EXPECT_EQ(await(library.resumePosition(kAccount, ProgressKind::episode, u"x"_s)), 10min);

  // Both rows now exist under the id x, as the kind is part of what identifies a row.
  save(ProgressKind::movie, u"x"_s, 90min, 20min);
  EXPECT_EQ(resultAfter(library.watchProgress(kAccount, u"x"_s)),
            progressOf(ProgressKind::movie, u"x"_s));
}

TEST_F(LibraryRepositoryTest, SeriesProgressMapsTheSeriesEpisodes) {
  save(ProgressKind::episode, u"e1"_s, 45min, 10min, u"s1"_s);
  save(ProgressKind::episode, u"e2"_s, 45min, 45min, u"s1"_s);
  // Neither this row nor the next may be in the map: e3 belongs to another series, and m1 names s1
  // but is a movie. That leaves the two entries counted below, the completed e2 among them.
  save(ProgressKind::episode, u"e3"_s, 45min, 10min, u"s2"_s);
  save(ProgressKind::movie, u"m1"_s, 45min, 10min, u"s1"_s);

  const auto series = library.watchSeriesProgress(kAccount, u"s1"_s);
  const QHash<QString, WatchProgress> first = resultAfter(series);
  EXPECT_EQ(first.size(), 2);
  EXPECT_EQ(first.value(u"e1"_s).positionMs, 600'000);
  EXPECT_TRUE(first.value(u"e2"_s).completed);

  const int runs = series->runCount();
  save(ProgressKind::episode, u"e1"_s, 45min, 20min, u"s1"_s);
  EXPECT_EQ(resultAfter(series, runs).value(u"e1"_s).positionMs, 1'200'000);
}

TEST_F(LibraryRepositoryTest, RecordingALiveWatchTouchesOnlyItsTime) {
  save(ProgressKind::live, u"c1"_s, 60min, 20min);
  nextSecond();
  // c1 already has a row, so only its time moves and the 20 min of 60 stay. c2 has none, so the
  // next call creates one with zero position and length.
  await(library.recordLiveWatch(kAccount, u"c1"_s));
  await(library.recordLiveWatch(kAccount, u"c2"_s));

  const auto c1 = progressOf(ProgressKind::live, u"c1"_s);
  ASSERT_TRUE(c1.has_value());
  EXPECT_EQ(c1->positionMs, 1'200'000);
  EXPECT_EQ(c1->durationMs, 3'600'000);
  EXPECT_EQ(c1->updatedAt, storedNow());
  EXPECT_EQ(progressOf(ProgressKind::live, u"c2"_s), (WatchProgress{.accountId = kAccount,
                                                                    .kind = ProgressKind::live,
                                                                    .itemId = u"c2"_s,
                                                                    .seriesId = std::nullopt,
                                                                    .positionMs = 0,
                                                                    .durationMs = 0,
                                                                    .completed = false,
                                                                    .updatedAt = storedNow()}));
}

TEST_F(LibraryRepositoryTest, ALiveWatchMovesItsChannelToTheTopOfRecentChannels) {
  addChannels({u"c1"_s, u"c2"_s, u"c3"_s});
  // Advancing after each call gives every row its own second, without which the order would be
  // undefined. It also leaves the clock ahead of c3, so the later watch of c1 is the newest.
  for (const QString& id : {u"c1"_s, u"gone"_s, u"c2"_s, u"c3"_s}) {
    await(library.recordLiveWatch(kAccount, id));
    nextSecond();
  }
  const auto recent = library.watchRecentChannels(kAccount);
  // "gone" was watched too, but has no channel row and is left out.
  EXPECT_EQ(idsOf(resultAfter(recent)), (Ids{"c3", "c2", "c1"}));

  const int runs = recent->runCount();
  await(library.recordLiveWatch(kAccount, u"c1"_s));
  EXPECT_EQ(idsOf(resultAfter(recent, runs)), (Ids{"c1", "c3", "c2"}));
}

TEST_F(LibraryRepositoryTest, RecentListsKeepTheNewest) {
  QStringList ids;
  for (int index = 0; index < 22; ++index) {
    // Padded to two digits: i00 to i21. That makes 22 rows, more than either list may hold.
    ids.append(u"i%1"_s.arg(index, 2, 10, QChar(u'0')));
  }
  addChannels(ids);
  addMovies(ids);
  for (const QString& id : ids) {
    await(library.recordLiveWatch(kAccount, id));
    // Falls in the same second as the live watch of this id, which does no harm: the two rows
    // differ in kind and go to different lists.
    await(library.markWatched(kAccount, id, true));
    nextSecond();
  }
  const auto newest = [&ids](int count) {
    Ids result;
    // Walks back from the last id, the newest. A count of 20 gives i21 down to i02, a count of 12
    // gives i21 down to i10.
    for (qsizetype index = ids.size() - 1; index >= ids.size() - count; --index) {
      result.push_back(ids[index].toStdString());
    }
    return result;
  };

  EXPECT_EQ(idsOf(resultAfter(library.watchRecentChannels(kAccount))), newest(20));
  EXPECT_EQ(idsOf(resultAfter(library.watchRecentlyFinishedMovies(kAccount))), newest(12));
}

TEST_F(LibraryRepositoryTest, MarkingWatchedCompletesAtTheFullLength) {
  addMovies({u"m1"_s, u"m2"_s});
  save(ProgressKind::movie, u"m1"_s, 90min, 40min);
  nextSecond();
  // The length is already known here, so the position jumps from 40 min to the full 90, which is
  // 5,400,000 ms.
  await(library.markWatched(kAccount, u"m1"_s, true));
  const auto m1 = progressOf(ProgressKind::movie, u"m1"_s);
  ASSERT_TRUE(m1.has_value());
  EXPECT_TRUE(m1->completed);
  EXPECT_EQ(m1->positionMs, 5'400'000);
  EXPECT_EQ(m1->durationMs, 5'400'000);
  EXPECT_EQ(m1->updatedAt, storedNow());

  nextSecond();
  // With no earlier row there is no length to take over, so both numbers are 0 and the completed
  // flag alone marks the movie as watched.
  await(library.markWatched(kAccount, u"m2"_s, true));  // never played
  EXPECT_EQ(progressOf(ProgressKind::movie, u"m2"_s), (WatchProgress{.accountId = kAccount,
                                                                     .kind = ProgressKind::movie,
                                                                     .itemId = u"m2"_s,
                                                                     .seriesId = std::nullopt,
                                                                     .positionMs = 0,
                                                                     .durationMs = 0,
                                                                     .completed = true,
                                                                     .updatedAt = storedNow()}));
  EXPECT_EQ(idsOf(resultAfter(library.watchRecentlyFinishedMovies(kAccount))), (Ids{"m2", "m1"}));
  // m1 would have been listed at 40 min; completing it moved it to the finished list.
  EXPECT_TRUE(resultAfter(library.watchContinueWatching(kAccount)).isEmpty());
}

TEST_F(LibraryRepositoryTest, MarkingUnwatchedForgetsTheMovie) {
  addMovies({u"m1"_s, u"m2"_s});
  save(ProgressKind::movie, u"m1"_s, 90min, 40min);
  await(library.markWatched(kAccount, u"m2"_s, true));

  // m1 is only in progress and m2 is completed. Both lose their row altogether, so the 40 min of
  // m1 are gone as well.
  await(library.markWatched(kAccount, u"m1"_s, false));
  await(library.markWatched(kAccount, u"m2"_s, false));

  EXPECT_EQ(progressOf(ProgressKind::movie, u"m1"_s), std::nullopt);
  EXPECT_EQ(progressOf(ProgressKind::movie, u"m2"_s), std::nullopt);
  EXPECT_TRUE(resultAfter(library.watchContinueWatching(kAccount)).isEmpty());
  EXPECT_TRUE(resultAfter(library.watchRecentlyFinishedMovies(kAccount)).isEmpty());
}

TEST_F(LibraryRepositoryTest, ContinueWatchingListsTitlesInProgressWithTheirCatalogRows) {
  addMovies({u"m1"_s, u"m2"_s});
  addSeries(u"s1"_s);
  addEpisode(u"e1"_s, u"s1"_s);
  // Exactly 30 s is the earliest position that is listed.
  save(ProgressKind::movie, u"m1"_s, 90min, 30s);
  nextSecond();
  save(ProgressKind::episode, u"e1"_s, 45min, 10min, u"s1"_s);
  nextSecond();
  save(ProgressKind::movie, u"m2"_s, 90min, 20min);
  nextSecond();
  // Left out: completed, not yet 30 s in, live, and another account's.
  save(ProgressKind::movie, u"done"_s, 90min, 89min);
  // These rows are newer than m2 and would head the list if they slipped through. Lacking a
  // catalogue row is not what keeps them out, since titles in progress are listed without one.
  save(ProgressKind::episode, u"early"_s, 45min, 29'999ms, u"s1"_s);
  save(ProgressKind::live, u"c1"_s, 60min, 20min);
  // Calls the library itself, as save() writes for the first account only. The id m1 is reused so
  // that a mix-up of accounts would show.
  await(library.saveProgress(kOther, ProgressKind::movie, u"m1"_s, 90min, 40min));

  const auto continuing = library.watchContinueWatching(kAccount);
  const QList<ContinueItem> items = resultAfter(continuing);
  ASSERT_EQ(idsOf(items), (Ids{"m2", "e1", "m1"}));
  EXPECT_EQ(items[0].movie->name, u"Movie m2"_s);
  // A movie fills only the movie field, and an episode fills episode and show instead.
  EXPECT_EQ(items[0].episode, std::nullopt);
  EXPECT_EQ(items[0].show, std::nullopt);
  EXPECT_EQ(items[1].movie, std::nullopt);
  EXPECT_EQ(items[1].episode->title, u"Episode e1"_s);
  EXPECT_EQ(items[1].show->name, u"Series s1"_s);
  EXPECT_EQ(items[1].progress, progressOf(ProgressKind::episode, u"e1"_s));

  const int runs = continuing->runCount();
  // Removes the catalogue row and leaves the progress row alone. The watch must run again for it,
  // and unlike a favourites list it keeps the title.
  write([](db::Writer& writer) {
    writer.remove<db::MoviesTable>({"account_id = ? AND id = ?", {kAccount, u"m2"_s}});
  });
  const QList<ContinueItem> later = resultAfter(continuing, runs);
  ASSERT_EQ(idsOf(later), (Ids{"m2", "e1", "m1"})) << "a title gone from the catalogue stays";
  EXPECT_EQ(later[0].movie, std::nullopt);
  EXPECT_EQ(later[0].episode, std::nullopt);
}

TEST_F(LibraryRepositoryTest, ContinueWatchingHoldsTheTwentyNewest) {
  Ids newestFirst;
  for (int index = 0; index < 22; ++index) {
    const QString id = u"m%1"_s.arg(index);
    save(ProgressKind::movie, id, 90min, 40min);
    newestFirst.insert(newestFirst.begin(), id.toStdString());
    nextSecond();
  }
  // 22 titles were saved, so this drops m1 and m0, the two oldest. No movie rows are added, as the
  // list does not depend on them.
  newestFirst.resize(20);
  EXPECT_EQ(idsOf(resultAfter(library.watchContinueWatching(kAccount))), newestFirst);
}

TEST_F(LibraryRepositoryTest, WritesForAnAccountThatDoesNotExistFail) {
  // The failure travels through the task and is thrown by await, so a caller meets it where it
  // waits for the result.
  EXPECT_THROW(await(library.toggleFavorite(u""_s, ContentKind::live, u"c1"_s)), ZelvoFailure);
  EXPECT_THROW(await(library.saveProgress(u""_s, ProgressKind::movie, u"m1"_s, 90min, 40min)),
               ZelvoFailure);
}

TEST(ContinueItemTest, FractionAndRemainingStayWithinTheLength) {
  struct Case {
    qint64 positionMs;
    qint64 durationMs;
    double fraction;
    milliseconds remaining;
  };
  // A length of 0 must give fraction 0 and nothing remaining, even at 30 s, instead of a division
  // by zero. A position past the end, 6,000,000 of 5,400,000 ms, is held to 1.0 and 0 ms.
  const Case cases[] = {
      {0, 0, 0.0, 0ms},
      {30'000, 0, 0.0, 0ms},
      {2'700'000, 5'400'000, 0.5, 45min},
      {5'400'000, 5'400'000, 1.0, 0ms},
      {6'000'000, 5'400'000, 1.0, 0ms},
  };
  for (const Case& tested : cases) {
    // Adds the pair of numbers to a failure message, as all cases share the same two expectations.
    SCOPED_TRACE(::testing::Message() << tested.positionMs << " of " << tested.durationMs);
    const ContinueItem item{.progress = {.accountId = kAccount,
                                         .kind = ProgressKind::movie,
                                         .itemId = u"m"_s,
                                         .seriesId = std::nullopt,
                                         .positionMs = tested.positionMs,
                                         .durationMs = tested.durationMs,
                                         .completed = false,
                                         .updatedAt = QDateTime::fromSecsSinceEpoch(0)}};
    EXPECT_DOUBLE_EQ(item.fraction(), tested.fraction);
    EXPECT_EQ(item.remaining(), tested.remaining);
  }
}

}  // namespace
}  // namespace zelvo
