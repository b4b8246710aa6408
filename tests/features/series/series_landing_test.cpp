/*
 * Checks the plain functions behind the series landing, with no screen involved. Hand-built
 * continue items, popular series, categories and counts go into seriesLanding; the landing that
 * comes back is examined directly and also passed to seriesFeaturedFace and seriesGenreFace, which
 * turn it into the text shown for a language. One parameterized test covers which series is
 * featured and which episode its button resumes, and a second covers the choice of genres, their
 * pictures and their counts. The builders at the top give fixed values to whatever a case does not
 * vary.
 */
#include "features/series/series_landing.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <vector>

#include "features/series/series_faces.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The sort index is 0 for each show built here, so it cannot tell two of them apart; the tests
// express rank by position in the list they pass.
Show show(const QString& id, std::optional<QString> category = {},
          std::optional<QString> backdrop = {}) {
  return Show{.accountId = u"a"_s,
              .id = id,
              .name = id.toUpper(),
              .backdrop = std::move(backdrop),
              .categoryId = std::move(category),
              .sortIndex = 0};
}

// An episode in progress of `seriesId`, with its series row unless `withShow` is false.
ContinueItem episodeOf(const QString& seriesId, int season, int number, bool withShow = true) {
  // Series "b", season 1, episode 3 gives "b-1-3", the form in which the cases below spell the
  // episode they expect to be resumed.
  const QString id = u"%1-%2-%3"_s.arg(seriesId).arg(season).arg(number);
  // Ten minutes into a forty-minute episode and not completed, so the item counts as in progress.
  return ContinueItem{.progress = {.accountId = u"a"_s,
                                   .kind = ProgressKind::episode,
                                   .itemId = id,
                                   .seriesId = seriesId,
                                   .positionMs = 600'000,
                                   .durationMs = 2'400'000,
                                   .completed = false,
                                   .updatedAt = {}},
                      .episode = Episode{.accountId = u"a"_s,
                                         .id = id,
                                         .seriesId = seriesId,
                                         .season = season,
                                         .episode = number,
                                         .title = u"Episode"_s},
                      .show = withShow ? std::optional(show(seriesId)) : std::nullopt};
}

// A film in progress sets only the movie and leaves the episode and show empty; that difference is
// what the test's loop relies on to spot a film.
ContinueItem film(const QString& id) {
  return ContinueItem{.progress = {.accountId = u"a"_s,
                                   .kind = ProgressKind::movie,
                                   .itemId = id,
                                   .positionMs = 600'000,
                                   .durationMs = 6'000'000,
                                   .completed = false,
                                   .updatedAt = {}},
                      .movie = Movie{.accountId = u"a"_s, .id = id, .name = id, .sortIndex = 0}};
}

MediaCategory category(const QString& id) {
  return MediaCategory{.accountId = u"a"_s,
                       .kind = ContentKind::series,
                       .id = id,
                       .name = id.toUpper(),
                       .sortIndex = 0,
                       .isAdult = false};
}

// Cases are filled by position, so moving a field means reordering the initializers below. The
// name becomes part of the test's name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
struct FeaturedCase {
  const char* name;
  QList<ContinueItem> continueItems;
  QList<Show> popular;
  // The featured series and the episode its button resumes; empty for none.
  QString featured;
  // Also empty when a series is featured that has no episode in progress; the label is then
  // "Play".
  QString resumed;
  QString playLabel;
};

class SeriesFeaturedTest : public ::testing::TestWithParam<FeaturedCase> {};

TEST_P(SeriesFeaturedTest, ChoosesTheSeriesAndTheEpisodeToGoOnWith) {
  const FeaturedCase& c = GetParam();
  // No categories and no counts: the featured choice is tested without genres.
  const SeriesLanding landing = seriesLanding(c.continueItems, c.popular, {}, {});
  const auto l10n = lookupAppLocalizations(u"en"_s);
  const SeriesFeaturedFace face = seriesFeaturedFace(*l10n, landing, {});
  EXPECT_EQ(face.seriesId, c.featured);
  EXPECT_EQ(face.episodeId, c.resumed);
  EXPECT_EQ(face.playLabel, c.featured.isEmpty() ? QString() : c.playLabel);
  // A film that got through would carry no episode and fail here, even in a case where it did not
  // change the featured series.
  for (const ContinueItem& item : landing.continueItems) {
    EXPECT_TRUE(item.episode) << "films are left out";
  }
}

// The cases fix an order of preference. In "firstContinueItemsSeries" the film is passed over and
// "b" wins as the first episode's series, although "p" is both popular and in progress. With only
// a film in progress, the first popular series is featured with nothing to resume.
INSTANTIATE_TEST_SUITE_P(
    Landing, SeriesFeaturedTest,
    ::testing::Values(FeaturedCase{"nothing", {}, {}, {}, {}, {}},
                      FeaturedCase{"firstPopularWithoutProgress",
                                   {film(u"m"_s)},
                                   {show(u"p"_s), show(u"q"_s)},
                                   u"p"_s,
                                   {},
                                   u"Play"_s},
                      FeaturedCase{"firstContinueItemsSeries",
                                   {film(u"m"_s), episodeOf(u"b"_s, 1, 3), episodeOf(u"p"_s, 2, 1)},
                                   {show(u"p"_s)},
                                   u"b"_s,
                                   u"b-1-3"_s,
                                   u"Resume S1 · E3"_s},
                      // The first item lacks its series row: the first popular series stands in,
                      // and resumes only through a later item of its own.
                      FeaturedCase{"missingRowFallsBackToPopular",
                                   {episodeOf(u"x"_s, 1, 1, false), episodeOf(u"c"_s, 1, 2),
                                    episodeOf(u"p"_s, 3, 4)},
                                   {show(u"p"_s)},
                                   u"p"_s,
                                   u"p-3-4"_s,
                                   u"Resume S3 · E4"_s},
                      FeaturedCase{"missingRowAndPopularNotInProgress",
                                   {episodeOf(u"x"_s, 1, 1, false), episodeOf(u"c"_s, 1, 2)},
                                   {show(u"p"_s)},
                                   u"p"_s,
                                   {},
                                   u"Play"_s}),
    [](const ::testing::TestParamInfo<FeaturedCase>& param) { return param.param.name; });

// Ten categories go in and eight come out, in the order given.
TEST(SeriesGenresTest, KeepEightCategoriesWithSeriesEachPicturedByItsBestRatedBackdrop) {
  QList<MediaCategory> categories;
  QHash<QString, qint64> counts;
  for (int i = 0; i < 10; ++i) {
    const QString id = u"c%1"_s.arg(i);
    categories.append(category(id));
    if (i != 2) {
      // Counts run one above the index, so "c0" holds 1 and "c1" holds 2, which the singular and
      // dual texts below depend on.
      counts.insert(id, i + 1);  // "c2" holds no series
    }
  }
  // Listed best first. In "c1" the top show "a" has no backdrop, so the picture must come from
  // "b", and "c" comes too late. "d" belongs to no category and may not lend its picture to one.
  const QList<Show> popular{show(u"a"_s, u"c1"_s), show(u"b"_s, u"c1"_s, u"b.jpg"_s),
                            show(u"c"_s, u"c1"_s, u"c.jpg"_s), show(u"d"_s, {}, u"d.jpg"_s),
                            show(u"e"_s, u"c3"_s, u"e.jpg"_s)};
  const SeriesLanding landing = seriesLanding({}, popular, categories, counts);
  QStringList ids;
  for (const SeriesGenre& genre : landing.genres) {
    ids.append(genre.categoryId);
  }
  EXPECT_EQ(ids,
            (QStringList{u"c0"_s, u"c1"_s, u"c3"_s, u"c4"_s, u"c5"_s, u"c6"_s, u"c7"_s, u"c8"_s}))
      << "the empty one skipped, the ninth with series left out";
  // Indexes follow the kept genres, not the categories: with "c2" skipped, index 2 is "c3".
  EXPECT_EQ(landing.genres[1].image, u"b.jpg"_s);
  EXPECT_EQ(landing.genres[2].image, u"e.jpg"_s);
  // No popular series belongs to "c0", so it keeps its place without a picture.
  EXPECT_EQ(landing.genres[0].image, std::nullopt);
  // The number comes from the counts passed in: three popular series name "c1", yet its count is
  // 2.
  EXPECT_EQ(landing.genres[1].count, 2);

  const auto arabic = lookupAppLocalizations(u"ar"_s);
  const auto english = lookupAppLocalizations(u"en"_s);
  EXPECT_EQ(seriesGenreFace(*english, landing.genres[0]).countText, u"1 series"_s);
  EXPECT_EQ(seriesGenreFace(*english, landing.genres[1]).countText, u"2 series"_s);
  // Arabic has a dual form, so two series are written as one word without a digit.
  EXPECT_EQ(seriesGenreFace(*arabic, landing.genres[1]).countText, u"مسلسلان"_s);
}

}  // namespace
}  // namespace zelvo
