/*
 * Gives a small catalogue and hand-made progress to the functions that find the episode to resume
 * and the one up next, then checks the labels, the face and the rows made from the result.
 * seriesPositionOf() runs first, and its answers are indexes into the episode list, so the later
 * calls must get that same list in the same order. No window is needed: the inputs are built in
 * the tests, with a fixed time and a named language. The list model is tested apart, for what it
 * reports while its rows change.
 */
#include "features/series_details/series_position.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/failure/failure.h"
#include "features/series_details/series_details_face.h"
#include "features/series_details/series_episode_list.h"
#include "shared/format/failure_text.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A fixed moment in UTC, so that no result depends on the clock or time zone of the machine.
// Progress rows count their age back from it.
const QDateTime kPositionNow(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

// Season 1 with episodes 1 to 6, season 2 with episodes 1 and 2: ids "s1e1" … "s2e2".
QList<CatalogEpisode> twoSeasons() {
  // Built in viewing order, season by season. Positions are indexes into the whole list, so "s2e1"
  // is index 6, not 0.
  QList<CatalogEpisode> episodes;
  for (const auto& [season, count] : {std::pair{1, 6}, std::pair{2, 2}}) {
    for (int number = 1; number <= count; ++number) {
      episodes.append(CatalogEpisode{
          .id = QString(u"s%1e%2"_s.arg(season).arg(number)),
          .seriesId = u"show"_s,
          .season = season,
          .episode = number,
          .title = QString(u"Chapter %1"_s.arg(number)),
          .durationSecs = 2700,
      });
    }
  }
  return episodes;
}

// A progress row: `minutes` into a 45-minute episode, `updated` minutes before now.
struct Row {
  const char* episode;
  // In milliseconds: 600'000 is ten minutes in, and 2'700'000 is the whole episode.
  qint64 positionMs;
  // Set apart from the position: several cases have a completed row at position 0, which still
  // counts as watched.
  bool completed;
  int updated;
};

// Keyed by the episode's id, so a second row for the same episode would replace the first. A hash
// keeps no order, so the order in which a case lists its rows cannot settle a tie.
QHash<QString, WatchProgress> progressOf(const std::vector<Row>& rows) {
  QHash<QString, WatchProgress> progress;
  for (const Row& row : rows) {
    // Read as UTF-8 because a later test passes ids with accents and in Arabic.
    const QString id = QString::fromUtf8(row.episode);
    progress.insert(id, WatchProgress{.accountId = u"a"_s,
                                      .kind = ProgressKind::episode,
                                      .itemId = id,
                                      .seriesId = u"show"_s,
                                      .positionMs = row.positionMs,
                                      .durationMs = 2'700'000,
                                      .completed = row.completed,
                                      .updatedAt = kPositionNow.addSecs(-60 * row.updated)});
  }
  return progress;
}

struct PositionCase {
  const char* name;
  std::vector<Row> rows;
  const char* resume;  // the episode in progress, or "" for none
  const char* upNext;  // the episode up next, or "" for none
  const char* play;    // Play's label
  // The season the page opens on when none was chosen: that of the episode Play starts.
  int shownSeason;
};

class SeriesPositionTest : public ::testing::TestWithParam<PositionCase> {
 protected:
  std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"en");
};

// No index gives a null string, which QString treats as equal to the empty one, so a case can
// write "" for none.
QString idAt(const QList<CatalogEpisode>& episodes, std::optional<qsizetype> index) {
  return index ? episodes[*index].id.toString() : QString();
}

TEST_P(SeriesPositionTest, FindsTheEpisodeInProgressTheOneUpNextAndWhatPlayStarts) {
  const PositionCase& item = GetParam();
  const QList<CatalogEpisode> episodes = twoSeasons();
  const SeriesDetails details{
      .series = {.id = u"show"_s, .name = u"Show"_s}, .seasons = {{1}, {2}}, .episodes = episodes};
  // The input points at `details` and does not own it, so `details` must live as long as the input
  // is in use. No season is chosen here, which leaves the choice to the face.
  const SeriesPageInput input{
      .show = Show{.accountId = u"a"_s, .id = u"show"_s, .name = u"Show"_s, .sortIndex = 0},
      .details = &details,
      .progress = progressOf(item.rows),
      .now = kPositionNow};
  // Computed once and passed on, so the indexes checked here are the ones the label is made from.
  const SeriesPosition position = seriesPositionOf(episodes, input.progress);
  EXPECT_EQ(idAt(episodes, position.resume), QString::fromUtf8(item.resume));
  EXPECT_EQ(idAt(episodes, position.upNext), QString::fromUtf8(item.upNext));
  const SeriesDetailsFace face = seriesDetailsFace(*l10n, input, position);
  EXPECT_EQ(face.playLabel, QString::fromUtf8(item.play));
  // True in every case, even with all episodes watched, because Play then falls back to the first
  // one.
  EXPECT_TRUE(face.canPlay);
  EXPECT_EQ(face.shownSeason, item.shownSeason);
}

// Play takes the episode to resume, else the one up next, else the first. To resume is the newest
// unfinished row that is far enough in; 29'999 ms is not. Up next follows the furthest episode
// with a row in list order, whatever its age: with equal unfinished rows on "s1e2" and "s2e1", the
// first is resumed but "s2e2" is up next. After "s1e6" it crosses into season 2, and after the
// last episode there is none.
INSTANTIATE_TEST_SUITE_P(
    Progress, SeriesPositionTest,
    ::testing::Values(PositionCase{"ResumeBeforeAWatchedLaterEpisode",
                                   {{"s1e3", 600'000, false, 1}, {"s1e5", 2'700'000, true, 20}},
                                   "s1e3",
                                   "s1e6",
                                   "Resume S1 · E3",
                                   1},
                      PositionCase{"EveryEpisodeWatchedThroughTheLast",
                                   {{"s1e1", 0, true, 9},
                                    {"s1e2", 0, true, 8},
                                    {"s1e3", 0, true, 7},
                                    {"s1e4", 0, true, 6},
                                    {"s1e5", 0, true, 5},
                                    {"s1e6", 0, true, 4},
                                    {"s2e1", 0, true, 3},
                                    {"s2e2", 0, true, 2}},
                                   "",
                                   "",
                                   "Play S1 · E1",
                                   1},
                      PositionCase{"OnlyWatchedEpisodesLeadToTheNextAcrossSeasons",
                                   {{"s1e5", 0, true, 9}, {"s1e6", 0, true, 3}},
                                   "",
                                   "s2e1",
                                   "Play S2 · E1",
                                   2},
                      PositionCase{"NoProgressPlaysTheFirst", {}, "", "", "Play S1 · E1", 1},
                      PositionCase{"UnderThirtySecondsCountsAsWatchedButDoesNotResume",
                                   {{"s1e2", 29'999, false, 1}},
                                   "",
                                   "s1e3",
                                   "Play S1 · E3",
                                   1},
                      PositionCase{"TheNewestUnfinishedRowWins",
                                   {{"s1e2", 60'000, false, 5}, {"s2e1", 60'000, false, 2}},
                                   "s2e1",
                                   "s2e2",
                                   "Resume S2 · E1",
                                   2},
                      PositionCase{"AnEqualTimeKeepsTheEarlierEpisode",
                                   {{"s2e1", 60'000, false, 2}, {"s1e2", 60'000, false, 2}},
                                   "s1e2",
                                   "s2e2",
                                   "Resume S1 · E2",
                                   1},
                      PositionCase{"ARowOfAnEpisodeNoLongerListedIsLeftOut",
                                   {{"gone", 60'000, false, 1}},
                                   "",
                                   "",
                                   "Play S1 · E1",
                                   1}),
    [](const ::testing::TestParamInfo<PositionCase>& param) { return param.param.name; });

// Providers' ids are any text: accented, Arabic, beyond the Basic Multilingual Plane.
TEST(SeriesPositionIdsTest, FindsTheProgressOfEpisodesWhateverTheirIds) {
  QList<CatalogEpisode> episodes;
  // The third id starts with a character that takes two UTF-16 units, so a lookup that handled
  // units one at a time could miss it.
  for (const QString& id : {u"épisode-1"_s, u"حلقة-٢"_s, u"\U0001F3AC-3"_s}) {
    episodes.append(CatalogEpisode{.id = id,
                                   .seriesId = u"show"_s,
                                   .season = 1,
                                   .episode = int(episodes.size()) + 1,
                                   .title = id});
  }
  // The first episode is completed and the second is ten minutes in. The third has no row, so it
  // is the one up next.
  const QHash<QString, WatchProgress> progress =
      progressOf({{"épisode-1", 0, true, 9}, {"حلقة-٢", 600'000, false, 1}});
  const SeriesPosition position = seriesPositionOf(episodes, progress);
  // An optional compared with a number is equal only if it holds that number, so an empty one
  // fails here too.
  EXPECT_EQ(position.resume, 1);
  EXPECT_EQ(position.upNext, 2);
  // Index 0 is neither resumed nor up next, so its state comes from its own completed row.
  EXPECT_EQ(episodeStateOf(0, episodes[0], progress, position), EpisodeState::watched);
}

// In Arabic the season's and the episode's marks are each held whole in an isolate, so that a
// number never strays from its letter whatever text surrounds the label.
TEST(SeriesPlayLabelTest, ArabicKeepsEachNumberWithItsMark) {
  const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"ar");
  const QList<CatalogEpisode> episodes = twoSeasons();
  const SeriesDetails details{
      .series = {.id = u"show"_s, .name = u"Show"_s}, .seasons = {{1}, {2}}, .episodes = episodes};
  // The same rows as two of the English cases, so the episodes chosen are already known and only
  // the wording is new.
  const struct {
    std::vector<Row> rows;
    QString play;
  } cases[] = {
      {{{"s1e3", 600'000, false, 1}, {"s1e5", 2'700'000, true, 20}},
       u"استئناف \u2068م1\u2069 · \u2068ح3\u2069"_s},
      {{{"s1e5", 0, true, 9}, {"s1e6", 0, true, 3}}, u"تشغيل \u2068م2\u2069 · \u2068ح1\u2069"_s},
  };
  for (const auto& [rows, play] : cases) {
    const SeriesPageInput input{
        .show = Show{.accountId = u"a"_s, .id = u"show"_s, .name = u"Show"_s, .sortIndex = 0},
        .details = &details,
        .progress = progressOf(rows),
        .now = kPositionNow};
    EXPECT_EQ(seriesDetailsFace(*l10n, input, seriesPositionOf(episodes, input.progress)).playLabel,
              play);
  }
  // Called directly because the catalogue stops at season 2, and a number of two digits must also
  // stay whole inside its isolate.
  EXPECT_EQ(l10n->seasonEpisode(12, 3), u"\u2068م12\u2069 · \u2068ح3\u2069"_s);
}

TEST(SeriesEpisodeRowsTest, MarksEachStateWithItsTextAndShare) {
  const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"en");
  const QList<CatalogEpisode> episodes = twoSeasons();
  const QHash<QString, WatchProgress> progress =
      progressOf({{"s1e3", 600'000, false, 1}, {"s1e5", 2'700'000, true, 20}});
  const SeriesPosition position = seriesPositionOf(episodes, progress);
  // The whole list goes in with the season beside it, since the position's indexes count from the
  // start of the list and not from the start of a season.
  const QList<SeriesEpisodeRow> rows = seriesEpisodeRows(*l10n, episodes, 1, progress, position);
  ASSERT_EQ(rows.size(), 6);
  QStringList labels;
  for (const SeriesEpisodeRow& row : rows) {
    labels.append(row.stateLabel);
  }
  // Episodes 1, 2 and 4 have no row and fall back to their plain number. Episode 6 is up next
  // because episode 5 is the furthest one with a row.
  EXPECT_EQ(labels, QStringList({u"Episode 1"_s, u"Episode 2"_s, u"Continue watching"_s,
                                 u"Episode 4"_s, u"Watched"_s, u"Up next"_s}));
  EXPECT_EQ(rows[2].title, u"3. Chapter 3"_s);
  // Ten of 45 minutes are watched, which leaves 35.
  EXPECT_EQ(rows[2].meta, u"45 min · 35 min left"_s);
  // 600 of 2700 seconds is about 0.222, compared with a tolerance because the division is not
  // exact.
  EXPECT_NEAR(rows[2].fraction, 600.0 / 2700.0, 1e-9);
  EXPECT_EQ(rows[4].fraction, 1);
  // A negative share means that there is no bar to draw, which keeps it apart from an episode at
  // 0.
  EXPECT_LT(rows[0].fraction, 0) << "no share without progress";
  EXPECT_EQ(rows[0].meta, u"45 min"_s);
  // The position lies in season 1, yet season 2 still gives its own two rows.
  EXPECT_EQ(seriesEpisodeRows(*l10n, episodes, 2, progress, position).size(), 2);
}

// A view reads `count` when it is told of a change: it must already count the rows announced.
TEST(SeriesEpisodeListTest, CountsTheRowsAsSoonAsItAnnouncesThem) {
  const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"en");
  const QList<CatalogEpisode> episodes = twoSeasons();
  SeriesEpisodeList list;
  QList<int> counts;
  // The count is read inside the signal, at the moment a view would read it. Looking after
  // setEpisodes() has returned would miss a count that was still old when announced.
  QObject::connect(&list, &SeriesEpisodeList::countChanged, [&] { counts.append(list.count()); });
  // The catalogue has no season 3, so the last step hands over an empty list and the rows must go.
  for (const int season : {1, 2, 3}) {
    list.setEpisodes(seriesEpisodeRows(*l10n, episodes, season, {}, {}));
  }
  // Season 1's six rows come, season 2's two take their place (rows removed, then inserted), and
  // season 3 has none.
  ASSERT_FALSE(counts.isEmpty());
  EXPECT_EQ(counts.first(), 6);
  EXPECT_EQ(counts.last(), 0);
  // Looked for anywhere among the counts, because removing the old rows may announce a count of
  // its own before the new ones come.
  EXPECT_TRUE(counts.contains(2));
  // Six is the most that may ever be counted. Inserting season 2's rows before season 1's were
  // removed would show 6 + 2 = 8.
  for (const int count : counts) {
    EXPECT_LE(count, 6);
  }
}

TEST(SeriesDetailsFaceTest, WithoutDetailsThereIsNothingToPlayAndTheRowsPlotShows) {
  const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"en");
  // A stored row and a failed request, with no details. What the page can still show must come
  // from the row.
  const SeriesPageInput input{.show = Show{.accountId = u"a"_s,
                                           .id = u"show"_s,
                                           .name = u"Show"_s,
                                           .cover = u"https://img.invalid/c.jpg"_s,
                                           .plot = u"Stored plot"_s,
                                           .sortIndex = 0},
                              .detailsFailure = std::make_exception_ptr(ZelvoFailure::offline()),
                              .chosenSeason = std::nullopt,
                              .now = kPositionNow};
  const SeriesDetailsFace face = seriesDetailsFace(*l10n, input, {});
  EXPECT_TRUE(face.hasSeries);
  EXPECT_TRUE(face.failed);
  // Compared with the shared description of the failure, so a change of its wording does not break
  // this test.
  EXPECT_EQ(face.failureText, describeFailure(*l10n, ZelvoFailure::offline()));
  EXPECT_TRUE(face.seasonSummary.isEmpty());
  // An empty season is a known result. Here nothing is known about the season, so it must not be
  // reported as empty.
  EXPECT_FALSE(face.seasonEmpty);
  EXPECT_EQ(face.playLabel, u"Play"_s);
  EXPECT_FALSE(face.canPlay);
  EXPECT_FALSE(face.hasTrailer);
  EXPECT_EQ(face.plot, u"Stored plot"_s);
  // With no details to give a backdrop, the row's cover takes its place.
  EXPECT_EQ(face.backdrop, u"https://img.invalid/c.jpg"_s);
  // The shown season is 1 even though the list of seasons is empty, so there is a valid number
  // before any details arrive.
  EXPECT_EQ(face.shownSeason, 1);
  EXPECT_TRUE(face.seasons.isEmpty());
  // Without a row there is no series at all, and the function must cope with an input that is
  // empty throughout.
  EXPECT_FALSE(seriesDetailsFace(*l10n, {}, {}).hasSeries);
}

// The season's line and the empty season wait for the details; an empty season counts none.
TEST(SeriesDetailsFaceTest, TheSeasonsLineCountsTheShownSeasonOnceTheDetailsAreIn) {
  const QList<CatalogEpisode> episodes = twoSeasons();
  // Season 3 is listed but has no episodes, which gives the empty season its case.
  const SeriesDetails details{.series = {.id = u"show"_s, .name = u"Show"_s},
                              .seasons = {{1}, {2}, {3}},
                              .episodes = episodes};
  const struct {
    const char* language;
    // Null while the details are still on their way; the line is then empty and the season is not
    // called empty.
    const SeriesDetails* details;
    bool loading;
    int season;
    // Arabic has a wording of its own for none, so its case expects words where English shows the
    // number 0.
    QString summary;
    bool empty;
  } cases[] = {
      {"en", &details, false, 1, u"Season 1 · 6 episodes"_s, false},
      {"en", &details, false, 2, u"Season 2 · 2 episodes"_s, false},
      {"en", &details, false, 3, u"Season 3 · 0 episodes"_s, true},
      {"ar", &details, false, 3, u"الموسم 3 · لا حلقات"_s, true},
      {"en", nullptr, true, 1, {}, false},
  };
  for (const auto& item : cases) {
    // Names the case in a failure message, since all of them run through the same two checks.
    SCOPED_TRACE(item.summary.toStdString());
    const std::unique_ptr<AppLocalizations> l10n =
        lookupAppLocalizations(QString::fromUtf8(item.language));
    // The season is chosen explicitly, so it decides which episodes are counted and the empty
    // position passed below has no say.
    const SeriesPageInput input{
        .show = Show{.accountId = u"a"_s, .id = u"show"_s, .name = u"Show"_s, .sortIndex = 0},
        .details = item.details,
        .detailsLoading = item.loading,
        .chosenSeason = item.season,
        .now = kPositionNow};
    const SeriesDetailsFace face = seriesDetailsFace(*l10n, input, {});
    EXPECT_EQ(face.seasonSummary, item.summary);
    EXPECT_EQ(face.seasonEmpty, item.empty);
  }
}

}  // namespace
}  // namespace zelvo
