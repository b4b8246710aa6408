/*
 * Checks how a film's row, its optional details and its stored progress become the texts and flags
 * a film's page shows. Each test builds its input by hand, passes it to one function and compares
 * the returned face, with no screen or database involved. English messages and a fixed present
 * moment keep the expected texts the same on every run.
 */
#include "features/movies/movie_details_face.h"

#include <gtest/gtest.h>

#include <memory>

#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The present moment is handed in, not taken from the system clock. The film below was added 29
// days before it, which still counts as fresh.
const QDateTime kFaceNow(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

Movie dune() {
  return Movie{.accountId = u"a"_s,
               .id = u"dune"_s,
               .name = u"Dune"_s,
               .poster = u"https://img.invalid/p.jpg"_s,
               .rating = 8.0,
               .year = 2021,
               .addedAt = kFaceNow.addDays(-29),
               .sortIndex = 0};
}

WatchProgress progressAt(qint64 positionMs, qint64 durationMs, bool completed = false) {
  return WatchProgress{.accountId = u"a"_s,
                       .kind = ProgressKind::movie,
                       .itemId = u"dune"_s,
                       .positionMs = positionMs,
                       .durationMs = durationMs,
                       .completed = completed,
                       .updatedAt = kFaceNow};
}

class MovieDetailsFaceTest : public ::testing::Test {
 protected:
  MovieDetailsFace faceOf(const std::optional<WatchProgress>& progress,
                          const MovieDetails* details = nullptr) {
    // Null details stand for a film whose details are not there, and an empty progress for one
    // without a stored row. The film itself is present in every face made here.
    return movieDetailsFace(*l10n, dune(), details, progress, false, kFaceNow);
  }

  std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"en");
};

struct PlayCase {
  std::optional<WatchProgress> progress;
  QString label;
  bool showsProgress;
};

// Deriving from the fixture gives the parameterised test faceOf and the English messages.
class PlayLabelTest : public MovieDetailsFaceTest,
                      public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayLabelTest, ResumesFromThirtySecondsOfAnUnfinishedFilm) {
  const MovieDetailsFace face = faceOf(GetParam().progress);
  EXPECT_EQ(face.playLabel, GetParam().label);
  EXPECT_EQ(face.showsProgress, GetParam().showsProgress);
}

// One millisecond decides between Play and Resume: 29,999 ms is still Play, 30,000 ms resumes at
// 00:30. A duration of zero allows no share to be worked out, so the label resumes but the
// progress row stays away. 3,930,000 ms is 3,930 s, or 1 h 5 min 30 s, and brings in the hours. A
// completed film starts over with Play, however far its position.
INSTANTIATE_TEST_SUITE_P(
    Progress, PlayLabelTest,
    ::testing::Values(PlayCase{std::nullopt, u"Play"_s, false},
                      PlayCase{progressAt(29'999, 600'000), u"Play"_s, false},
                      PlayCase{progressAt(30'000, 600'000), u"Resume · 00:30"_s, true},
                      PlayCase{progressAt(30'000, 0), u"Resume · 00:30"_s, false},
                      PlayCase{progressAt(3'930'000, 9'960'000), u"Resume · 1:05:30"_s, true},
                      PlayCase{progressAt(9'960'000, 9'960'000, true), u"Play"_s, false}));

TEST_F(MovieDetailsFaceTest, TheProgressRowShowsTheShareWatchedAndTheTimeLeft) {
  // 120,000 of 600,000 ms is a share of 0.2, and the remaining 480,000 ms are 8 minutes.
  const MovieDetailsFace face = faceOf(progressAt(120'000, 600'000));
  EXPECT_DOUBLE_EQ(face.fraction, 0.2);
  EXPECT_EQ(face.left, u"8 min left"_s);
  EXPECT_TRUE(faceOf(progressAt(0, 0, true)).completed);
}

TEST_F(MovieDetailsFaceTest, DetailsFeedGenresCastTextRuntimeAndBackdrop) {
  const MovieDetailsFace bare = faceOf(std::nullopt);
  EXPECT_TRUE(bare.hasMovie);
  EXPECT_TRUE(bare.fresh);
  EXPECT_EQ(bare.rating, u"8.0"_s);
  EXPECT_EQ(bare.backdrop, u"https://img.invalid/p.jpg"_s) << "the poster stands in";
  EXPECT_TRUE(bare.genres.isEmpty());
  EXPECT_FALSE(bare.hasTrailer);
  EXPECT_FALSE(bare.showsText);

  // The genre text is split at the slash and the cast at the comma, both without the spaces
  // around. 9,300 s are 2 h and 2,100 s, hence "2h 35m". The backdrop given here takes the place
  // of the poster.
  const MovieDetails details{.plot = u"Spice."_s,
                             .cast = u"A, B"_s,
                             .director = u"D. V."_s,
                             .genre = u"Sci-Fi / Drama"_s,
                             .durationSecs = 9300,
                             .backdrop = u"https://img.invalid/b.jpg"_s,
                             .trailer = u"abc"_s,
                             .releaseDate = u"2021-10-22"_s};
  const MovieDetailsFace face = faceOf(std::nullopt, &details);
  EXPECT_EQ(face.genres, QStringList({u"Sci-Fi"_s, u"Drama"_s}));
  EXPECT_EQ(face.cast, QStringList({u"A"_s, u"B"_s}));
  EXPECT_EQ(face.runtime, u"2h 35m"_s);
  EXPECT_EQ(face.backdrop, u"https://img.invalid/b.jpg"_s);
  EXPECT_TRUE(face.hasTrailer);
  EXPECT_TRUE(face.showsText);
  EXPECT_EQ(face.released, u"2021-10-22"_s);
}

TEST_F(MovieDetailsFaceTest, AReleaseDateAloneAndAnUnsafeTrailerShowNothing) {
  // Put into a watch address, this trailer id would add a query parameter of its own, and the face
  // reports no trailer for it. The release date is a bare year and comes out empty.
  const MovieDetails details{.trailer = u"x&y=1"_s, .releaseDate = u"2021"_s};
  const MovieDetailsFace face = faceOf(std::nullopt, &details);
  EXPECT_FALSE(face.showsText);
  EXPECT_TRUE(face.released.isEmpty());
  EXPECT_FALSE(face.hasTrailer);
}

TEST_F(MovieDetailsFaceTest, WithoutTheFilmsRowThereIsOnlyTheLoader) {
  // Calls the function directly because faceOf always supplies the film.
  EXPECT_FALSE(
      movieDetailsFace(*l10n, std::nullopt, nullptr, std::nullopt, true, kFaceNow).hasMovie);
}

}  // namespace
}  // namespace zelvo
