/*
 * Checks the helpers that turn stored movie texts and lists into what the screens show, from
 * genres and cast to trailer addresses, landing shelves and poster entries. The inputs are Movie
 * values built in memory by film() and numbered(), and lists are compared through their ids with
 * movieIdsOf(). Address opening goes through a subclass that records what it is handed, so no
 * outside program starts.
 */
#include "features/common/details/movie_facts.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QUrl>
#include <optional>

#include "features/movies/movie_shelves.h"
#include "features/movies/movies_text.h"
#include "shared/platform/address_opener.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The id doubles as the name, and rating and category stay unset unless given, so a test states
// just the fields it depends on.
Movie film(const QString& id, std::optional<double> rating = {},
           std::optional<QString> category = {}) {
  return Movie{.accountId = u"a"_s,
               .id = id,
               .name = id,
               .rating = rating,
               .categoryId = std::move(category),
               .sortIndex = 0};
}

QStringList movieIdsOf(const QList<Movie>& movies) {
  QStringList ids;
  for (const Movie& movie : movies) {
    ids.append(movie.id);
  }
  return ids;
}

// Ids count from 1, so 3 with the prefix "p" gives p1, p2 and p3. The shared rating of 5 makes
// them ties in a sort by rating.
QList<Movie> numbered(int count, QStringView prefix) {
  QList<Movie> movies;
  for (int i = 1; i <= count; ++i) {
    movies.append(film(prefix + QString::number(i), 5));
  }
  return movies;
}

struct SplitCase {
  QString text;
  QStringList pieces;
};

class GenreSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(GenreSplitTest, SplitsAtEverySeparatorAndDropsEmptyPieces) {
  EXPECT_EQ(movieGenres(GetParam().text), GetParam().pieces);
}

// The Arabic comma is not a separator, so that text stays in one piece. Separators and spaces
// alone give no pieces, the same as a null string.
INSTANTIATE_TEST_SUITE_P(
    Genres, GenreSplitTest,
    ::testing::Values(SplitCase{u"Drama / Crime, Thriller·Mystery"_s,
                                {u"Drama"_s, u"Crime"_s, u"Thriller"_s, u"Mystery"_s}},
                      SplitCase{u"Action|Adventure"_s, {u"Action"_s, u"Adventure"_s}},
                      SplitCase{u" , / · | "_s, {}}, SplitCase{QString(), {}},
                      SplitCase{u"دراما، تاريخ"_s, {u"دراما، تاريخ"_s}}));

TEST(MovieFactsTest, CastKeepsTheFirstTwelveNamesTrimmed) {
  QStringList names;
  for (int i = 1; i <= 15; ++i) {
    names.append(u" Actor %1 "_s.arg(i));
  }
  // The double comma puts an empty piece between neighbours. Empty pieces must go before the limit
  // counts, or the first twelve pieces would reach only Actor 6.
  const QStringList cast = movieCast(names.join(u",,"_s));
  ASSERT_EQ(cast.size(), 12);
  EXPECT_EQ(cast.front(), u"Actor 1"_s);
  EXPECT_EQ(cast.back(), u"Actor 12"_s);
  EXPECT_TRUE(movieCast(u" , "_s).isEmpty());
}

TEST(MovieFactsTest, FirstGenreIsTheTextBeforeTheFirstMiddleDot) {
  EXPECT_EQ(firstMovieGenre(u" Science Fiction · Adventure"_s), u"Science Fiction"_s);
  // Unlike in movieGenres(), a slash does not separate here, so the text comes back whole.
  EXPECT_EQ(firstMovieGenre(u"Action / Thriller"_s), u"Action / Thriller"_s);
  EXPECT_EQ(firstMovieGenre(QString()), QString());
}

TEST(MovieFactsTest, RanksHaveAtLeastTwoDigits) {
  const Movies movies;
  EXPECT_EQ(movies.rank(1), u"01"_s);
  EXPECT_EQ(movies.rank(9), u"09"_s);
  EXPECT_EQ(movies.rank(10), u"10"_s);
}

TEST(MovieFactsTest, RecommendationsLeaveOutTheFilmAndItsCategory) {
  const QList<Movie> popular{film(u"self"_s, 9, u"drama"_s), film(u"same"_s, 8, u"drama"_s),
                             film(u"other"_s, 8, u"action"_s), film(u"loose"_s, 7)};
  // "same" goes because it shares the category "drama"; "loose" has no category, which counts as a
  // different one.
  EXPECT_EQ(movieIdsOf(recommendedMovies(popular, popular[0])),
            QStringList({u"other"_s, u"loose"_s}));
  // A film without a category leaves out every popular film without one.
  EXPECT_EQ(movieIdsOf(recommendedMovies(popular, film(u"x"_s))),
            QStringList({u"self"_s, u"same"_s, u"other"_s}));
  // Compares ids alone: "self" stays although it has the category of "same".
  EXPECT_EQ(movieIdsOf(moviesOtherThan(popular, u"same"_s)),
            QStringList({u"self"_s, u"other"_s, u"loose"_s}));
}

struct TrailerCase {
  QString videoId;
  QString address;  // empty for none
};

class TrailerAddressTest : public ::testing::TestWithParam<TrailerCase> {};

TEST_P(TrailerAddressTest, AcceptsOnlyPlainVideoIdsOnTheSecureWatchPage) {
  const std::optional<QUrl> address = trailerAddress(GetParam().videoId);
  if (GetParam().address.isEmpty()) {
    // The message may dereference the address because gtest evaluates it only when the expectation
    // fails, which is when there is a value.
    EXPECT_FALSE(address.has_value()) << address->toString().toStdString();
    return;
  }
  ASSERT_TRUE(address.has_value());
  EXPECT_EQ(address->toString(QUrl::FullyEncoded), GetParam().address);
  EXPECT_TRUE(AddressOpener::opens(*address));
}

// Letters, digits, hyphen and underscore pass. An ampersand or a hash would end the id inside the
// query, the accented letter shows that letters outside ASCII are refused, and 65 characters are
// too many.
INSTANTIATE_TEST_SUITE_P(
    Trailers, TrailerAddressTest,
    ::testing::Values(TrailerCase{u"Way9Dexny3w"_s,
                                  u"https://www.youtube.com/watch?v=Way9Dexny3w"_s},
                      TrailerCase{u"a-b_C"_s, u"https://www.youtube.com/watch?v=a-b_C"_s},
                      TrailerCase{QString(), {}}, TrailerCase{u"abc&v=evil"_s, {}},
                      TrailerCase{u"abc#x"_s, {}}, TrailerCase{u"../../x"_s, {}},
                      TrailerCase{u"https://evil.invalid/x"_s, {}}, TrailerCase{u"abc def"_s, {}},
                      TrailerCase{u"vidéo"_s, {}}, TrailerCase{QString(65, u'a'), {}}));

// Records what it is handed instead of opening it.
class RecordingOpener final : public AddressOpener {
 public:
  QList<QUrl> handed;

 protected:
  // open() ends here for an address it accepts, so a refused one leaves no entry in the list.
  void hand(const QUrl& address) override { handed.append(address); }
};

TEST(AddressOpenerTest, HandsOnOnlyWebAddressesWithAHost) {
  RecordingOpener opener;
  for (const QString& refused :
       {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"ftp://files.invalid/x"_s,
        u"https://"_s, u"watch?v=1"_s, u"smb://share.invalid/x"_s}) {
    EXPECT_FALSE(opener.open(QUrl(refused))) << refused.toStdString();
  }
  EXPECT_TRUE(opener.open(QUrl(u"http://site.invalid/a"_s)));
  // QUrl lowercases the scheme when it parses, so capitals make no difference.
  EXPECT_TRUE(opener.open(QUrl(u"HTTPS://site.invalid/b"_s)));
  EXPECT_EQ(opener.handed.size(), 2);
}

TEST(MovieShelvesTest, TrendingSortsTheFirstTwelveRecentByRatingKeepingTies) {
  QList<Movie> recent{film(u"r1"_s, 7), film(u"r2"_s), film(u"r3"_s, 9), film(u"r4"_s, 7),
                      film(u"r5"_s, 0.5)};
  recent.append(numbered(10, u"x"));  // rated 5: "x8" to "x10" fall outside the first 12
  // Index 12 is "x8", the first film beyond the cut. Its 10 would put it at the front if sorting
  // came before cutting.
  recent[12].rating = 10;
  const MovieShelves shelves = movieShelves(recent, {}, false);
  const QStringList trending = movieIdsOf(shelves.trending);
  ASSERT_EQ(trending.size(), 12);
  EXPECT_EQ(trending.mid(0, 3), QStringList({u"r3"_s, u"r1"_s, u"r4"_s}));
  EXPECT_EQ(trending.mid(3, 7), movieIdsOf(recent.mid(5, 7)));
  // The unrated "r2" comes last, below even a rating of 0.5.
  EXPECT_EQ(trending.mid(10), QStringList({u"r5"_s, u"r2"_s}));
}

TEST(MovieShelvesTest, TheWideLandingShowsMoreTopRatedAndRecentFilms) {
  const QList<Movie> recent = numbered(20, u"r");
  const QList<Movie> popular = numbered(20, u"p");
  for (const auto& [wide, top, tiles] : {std::tuple{false, 3, 6}, std::tuple{true, 6, 12}}) {
    const MovieShelves shelves = movieShelves(recent, popular, wide);
    EXPECT_EQ(movieIdsOf(shelves.topRated), movieIdsOf(popular.mid(0, top)));
    EXPECT_EQ(movieIdsOf(shelves.recent), movieIdsOf(recent.mid(0, tiles)));
    // Recommendations run from p4 to p15 in both widths, although the wide top rated shelf already
    // reaches p6.
    EXPECT_EQ(movieIdsOf(shelves.recommended), movieIdsOf(popular.mid(3, 12)));
  }
  EXPECT_TRUE(movieShelves({}, numbered(3, u"p"), true).recommended.isEmpty());
  EXPECT_EQ(movieIdsOf(movieShelves({}, numbered(5, u"p"), true).recommended),
            QStringList({u"p4"_s, u"p5"_s}));
}

TEST(MovieShelvesTest, PostersCarryTheYearAndTheRating) {
  Movie movie = film(u"m"_s, 7.25);
  movie.year = 2019;
  movie.poster = u"https://img.invalid/m.jpg"_s;
  const QList<PosterListEntry> posters = moviePosters({movie, film(u"bare"_s)});
  EXPECT_EQ(posters[0].meta.toString(), u"2019"_s);
  EXPECT_EQ(posters[0].poster.toString(), *movie.poster);
  // 7.25 has an exact binary form, so the narrowing to float loses nothing.
  EXPECT_FLOAT_EQ(*posters[0].rating, 7.25F);
  EXPECT_TRUE(posters[1].meta.isNull());
  EXPECT_TRUE(posters[1].poster.isNull());
  EXPECT_FALSE(posters[1].rating.has_value());
}

}  // namespace
}  // namespace zelvo
