#include "features/search/search_hits.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

Movie movie(const QString& id, std::optional<qint64> year, std::optional<QString> category) {
  return Movie{.id = id, .name = id, .year = year, .categoryId = std::move(category)};
}

Show show(const QString& id, std::optional<qint64> year, std::optional<QString> category) {
  return Show{
      .id = id, .name = id, .year = year, .categoryId = std::move(category), .sortIndex = 0};
}

// Three channels, two movies (2019 comedy, 2021 drama), a movie without year or category, and
// a 2021 drama series; "Drama" names a movie and a series category.
const SearchResults kResults{
    .channels = {Channel{.id = u"c1"_s}, Channel{.id = u"c2"_s}, Channel{.id = u"c3"_s}},
    .movies = {movie(u"m2019"_s, 2019, u"comedy"_s), movie(u"m2021"_s, 2021, u"drama"_s),
               movie(u"bare"_s, std::nullopt, std::nullopt)},
    .series = {show(u"s2021"_s, 2021, u"s-drama"_s)}};
const CategoryNames kMovieNames{{u"comedy"_s, u"Comedy"_s}, {u"drama"_s, u"Drama"_s}};
const CategoryNames kSeriesNames{{u"s-drama"_s, u"Drama"_s}, {u"kids"_s, u"kids"_s}};

template <typename Row>
QStringList idsOf(const QList<Row>& rows) {
  QStringList ids;
  for (const Row& row : rows) {
    ids.append(row.id);
  }
  return ids;
}

struct FilterCase {
  const char* name;
  SearchFilters filters;
  QStringList movies;
  QStringList series;
  qsizetype channels;
};

class KeptHitsTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(KeptHitsTest, KeepsWhatPassesTheYearAndTheGenre) {
  const KeptHits kept = keptHits(kResults, GetParam().filters, kMovieNames, kSeriesNames);
  EXPECT_EQ(idsOf(kept.movies), GetParam().movies);
  EXPECT_EQ(idsOf(kept.series), GetParam().series);
  EXPECT_EQ(kept.channels.size(), GetParam().channels);
  EXPECT_EQ(kept.total(),
            GetParam().movies.size() + GetParam().series.size() + GetParam().channels);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, KeptHitsTest,
    ::testing::Values(
        FilterCase{"none", {}, {u"m2019"_s, u"m2021"_s, u"bare"_s}, {u"s2021"_s}, 3},
        // The type only chooses sections: nothing leaves the counts.
        FilterCase{"type",
                   {.type = SearchType::series},
                   {u"m2019"_s, u"m2021"_s, u"bare"_s},
                   {u"s2021"_s},
                   3},
        FilterCase{"year", {.year = 2021}, {u"m2021"_s}, {u"s2021"_s}, 0},
        FilterCase{"year_none_has", {.year = 1999}, {}, {}, 0},
        // A name shared by a movie and a series category keeps both.
        FilterCase{"shared_genre", {.genre = u"Drama"_s}, {u"m2021"_s}, {u"s2021"_s}, 0},
        FilterCase{"genre_exactly", {.genre = u"drama"_s}, {}, {}, 0},
        FilterCase{"genre_and_year", {.year = 2019, .genre = u"Comedy"_s}, {u"m2019"_s}, {}, 0}),
    [](const ::testing::TestParamInfo<FilterCase>& test) { return std::string(test.param.name); });

TEST(SearchChoices, GenresAreDistinctNamesByCharacterCodeAndYearsNewestFirst) {
  EXPECT_EQ(searchGenres(kMovieNames, kSeriesNames),
            (QStringList{u"Comedy"_s, u"Drama"_s, u"kids"_s}));
  EXPECT_EQ(searchGenres({}, {}), QStringList());
  EXPECT_EQ(searchYears(kResults), (QList<qint64>{2021, 2019}));
}

struct HighlightCase {
  QString text;
  QString query;
  std::optional<HighlightSpan> span;
};

TEST(SearchHighlight, FindsTheQueryInAnyCaseAndNeverReachesPastTheText) {
  const std::initializer_list<HighlightCase> cases{
      {u"The Foo Show"_s, u"foo"_s, HighlightSpan{4, 3}},
      {u"FOOTBALL"_s, u"foot"_s, HighlightSpan{0, 4}},
      {u"Bar"_s, u"foo"_s, std::nullopt},
      {u"Bar"_s, u""_s, std::nullopt},
      {u"قناة الأخبار"_s, u"الأخبار"_s, HighlightSpan{5, 7}},
      // The dotted capital I grows when lower-cased: the emphasis stops at the text's end.
      {u"\u0130\u0130x"_s, u"i\u0307i\u0307x"_s, HighlightSpan{0, 3}},
      {u"\u0130\u0130ab"_s, u"b"_s, std::nullopt},
      {u"a\u0130"_s, u"a\u0130"_s, HighlightSpan{0, 2}},
  };
  for (const HighlightCase& test : cases) {
    const std::optional<HighlightSpan> span = highlightSpan(test.text, test.query);
    EXPECT_EQ(span, test.span) << test.text.toStdString() << " / " << test.query.toStdString();
    if (span) {
      EXPECT_LE(span->start + span->length, test.text.size());
    }
  }
}

TEST(SearchHighlight, MarkupEscapesTheNameAndEmphasisesTheOccurrence) {
  EXPECT_EQ(highlightMarkup(u"<b>Foo & co</b>"_s, u"foo"_s, u"#ff9663"_s),
            u"&lt;b&gt;<b><font color=\"#ff9663\">Foo</font></b> &amp; co&lt;/b&gt;"_s);
  EXPECT_EQ(highlightMarkup(u"a<i>"_s, u"zzz"_s, u"#ff9663"_s), u"a&lt;i&gt;"_s);
}

}  // namespace
}  // namespace zelvo
