#include "features/search/search_view_model.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>
#include <chrono>
#include <tuple>
#include <vector>

#include "data/db/tables.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "support/data_container.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

const QString kSearchAccount = u"home"_s;

// Four channels (three named "Foo …"), three movies ("Foo Movie" 2019 comedy, "The Foo" 2021
// drama, "Zed" 2020, best rated), the series "Bar Kids" and two categories of each kind.
class SearchViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.usePreferences();
    container.changeSettings({.localeCode = [] { return std::optional(u"en"_s); }});
    container.addPlaylistAccount(kSearchAccount);
    container.write([](db::Writer& writer) {
      const auto category = [&writer](ContentKind kind, const QString& id, const QString& name) {
        writer.insert<db::CategoriesTable>({.accountId = kSearchAccount,
                                            .kind = kind,
                                            .id = id,
                                            .name = name,
                                            .sortIndex = 0,
                                            .isAdult = false});
      };
      category(ContentKind::movie, u"comedy"_s, u"Comedy"_s);
      category(ContentKind::movie, u"drama"_s, u"Drama"_s);
      category(ContentKind::series, u"kids"_s, u"Kids"_s);
      category(ContentKind::series, u"anime"_s, u"Anime"_s);
      qint64 index = 0;
      for (const QString& name : {u"Foo One"_s, u"Foo Two"_s, u"Bar News"_s, u"Foo Three"_s}) {
        writer.insert<db::ChannelsTable>({.accountId = kSearchAccount,
                                          .id = name.toLower().replace(u' ', u'-'),
                                          .name = name,
                                          .sortIndex = index++});
      }
      const auto movie = [&writer](const QString& id, const QString& name, qint64 year,
                                   double rating, std::optional<QString> categoryId) {
        writer.insert<db::MoviesTable>({.accountId = kSearchAccount,
                                        .id = id,
                                        .name = name,
                                        .poster = u"http://pictures.invalid/"_s + id,
                                        .rating = rating,
                                        .year = year,
                                        .categoryId = std::move(categoryId),
                                        .sortIndex = 0});
      };
      movie(u"foo-movie"_s, u"Foo Movie"_s, 2019, 7, u"comedy"_s);
      movie(u"the-foo"_s, u"The Foo"_s, 2021, 8, u"drama"_s);
      movie(u"zed"_s, u"Zed"_s, 2020, 9, std::nullopt);
      writer.insert<db::SeriesTable>({.accountId = kSearchAccount,
                                      .id = u"bar-kids"_s,
                                      .name = u"Bar Kids"_s,
                                      .cover = u"http://pictures.invalid/bar-kids"_s,
                                      .rating = 6,
                                      .year = 2018,
                                      .categoryId = u"kids"_s,
                                      .sortIndex = 0});
    });
    container.activate(kSearchAccount);
    model.attach(container.providers);
  }

  AppSettingsController& settings() { return container.providers.get(appSettingsProvider); }

  // Types `text` and waits for its search to show.
  void search(const QString& text) {
    model.setQuery(text);
    container.time.advance(SearchViewModel::kDebounce);
    ASSERT_TRUE(testing::waitUntil([this] { return model.body() != SearchViewModel::Waiting; }));
  }

  QStringList chipLabels() const {
    QStringList labels;
    for (const QVariant& chip : model.typeChips()) {
      labels.append(chip.toMap()[u"label"_s].toString());
    }
    return labels;
  }

  static QStringList field(const QVariantList& items, const QString& name) {
    QStringList values;
    for (const QVariant& item : items) {
      values.append(item.toMap()[name].toString());
    }
    return values;
  }

  testing::DataContainer container;
  SearchViewModel model;
};

TEST_F(SearchViewModelTest, OneSearchRunsForTheTextAfterThePause) {
  EXPECT_EQ(model.body(), SearchViewModel::Landing);
  EXPECT_EQ(chipLabels(), (QStringList{u"All"_s, u"Movies"_s, u"Series"_s, u"Channels"_s}));
  model.setQuery(u"b"_s);
  container.time.advance(100ms);
  model.setQuery(u"foo"_s);
  container.time.advance(SearchViewModel::kDebounce - 1ms);
  // Nothing has searched yet: every count is 0 and nothing shows.
  EXPECT_EQ(model.body(), SearchViewModel::Waiting);
  EXPECT_EQ(chipLabels(),
            (QStringList{u"All · 0"_s, u"Movies · 0"_s, u"Series · 0"_s, u"Channels · 0"_s}));
  container.time.advance(1ms);
  ASSERT_TRUE(testing::waitUntil([this] { return model.body() == SearchViewModel::Results; }));
  EXPECT_EQ(chipLabels(),
            (QStringList{u"All · 5"_s, u"Movies · 2"_s, u"Series · 0"_s, u"Channels · 3"_s}));
  EXPECT_EQ(field(model.topHits(), u"title"_s), (QStringList{u"The Foo"_s, u"Foo One"_s}));
  EXPECT_EQ(field(model.topHits(), u"subtitle"_s), (QStringList{u"Movie · 2021"_s, u"Live now"_s}));
  EXPECT_EQ(field(model.channels(), u"name"_s),
            (QStringList{u"Foo One"_s, u"Foo Two"_s, u"Foo Three"_s}));
  EXPECT_EQ(field(model.tiles(), u"itemId"_s), (QStringList{u"the-foo"_s, u"foo-movie"_s}));
  EXPECT_TRUE(model.yearEnabled());

  // The type chooses the sections and keeps the counts.
  model.setType(SearchViewModel::Channels);
  EXPECT_EQ(field(model.topHits(), u"title"_s), QStringList{u"Foo One"_s});
  EXPECT_TRUE(model.tiles().isEmpty());
  EXPECT_EQ(chipLabels()[0], u"All · 5"_s);
  model.setType(SearchViewModel::Series);
  EXPECT_EQ(model.body(), SearchViewModel::Results);
  EXPECT_TRUE(model.topHits().isEmpty());
  EXPECT_TRUE(model.channels().isEmpty());
}

TEST_F(SearchViewModelTest, ASearchOvertakenByTypingNeverShows) {
  QStringList shown;
  QObject::connect(&model, &SearchViewModel::bodyChanged,
                   [&] { shown.append(field(model.channels(), u"name"_s)); });
  model.setQuery(u"foo"_s);
  container.time.advance(SearchViewModel::kDebounce);  // its search is under way
  model.setQuery(u"bar"_s);
  container.time.advance(SearchViewModel::kDebounce);
  ASSERT_TRUE(testing::waitUntil([this] { return model.body() == SearchViewModel::Results; }));
  EXPECT_EQ(field(model.channels(), u"name"_s), QStringList{u"Bar News"_s});
  EXPECT_FALSE(shown.contains(u"Foo One"_s));

  // Emptying the field shows the landing at once; the hits go when the pause ends.
  model.setQuery(u"  "_s);
  EXPECT_EQ(model.body(), SearchViewModel::Landing);
  container.time.advance(SearchViewModel::kDebounce);
  model.setQuery(u"bar"_s);
  EXPECT_EQ(model.body(), SearchViewModel::Waiting);
}

TEST_F(SearchViewModelTest, NothingMatchingOffersTheFirstGenresAsQueries) {
  search(u"qqq"_s);
  EXPECT_EQ(model.body(), SearchViewModel::NoMatches);
  EXPECT_EQ(model.noMatchesTitle(), u"No matches for “\u2068qqq\u2069”"_s);
  EXPECT_EQ(model.noMatchesBody(),
            u"Check the spelling, or remove the filters to search everything."_s);
  EXPECT_FALSE(model.filtered());
  ASSERT_TRUE(testing::waitUntil([this] { return model.suggestions().size() == 3; }));
  EXPECT_EQ(model.suggestions(), (QStringList{u"Anime"_s, u"Comedy"_s, u"Drama"_s}));
  EXPECT_FALSE(model.yearEnabled());

  QStringList put;
  QObject::connect(&model, &SearchViewModel::queryPut,
                   [&put](const QString& text) { put.append(text); });
  model.pick(u"Comedy"_s);
  EXPECT_EQ(put, QStringList{u"Comedy"_s});
  EXPECT_EQ(model.query(), u"Comedy"_s);
  EXPECT_EQ(model.genre(), QString());  // a query, not a genre
  ASSERT_TRUE(testing::waitUntil(
      [this] { return settings().settings().recentSearches() == QStringList{u"Comedy"_s}; }));
}

TEST_F(SearchViewModelTest, RecentSearchesAreTrimmedOneOfEachCaseAndTheNewestTen) {
  search(u"Foo"_s);
  model.submit();
  model.setQuery(u"foo "_s);
  model.openHit(u"movie"_s, u"the-foo"_s);
  ASSERT_TRUE(testing::waitUntil(
      [this] { return settings().settings().recentSearches() == QStringList{u"foo"_s}; }));
  EXPECT_EQ(model.recentSearches(), QStringList{u"foo"_s});

  for (int i = 1; i <= 11; ++i) {
    model.setQuery(u"query %1"_s.arg(i));
    model.submit();
  }
  ASSERT_TRUE(testing::waitUntil(
      [this] { return settings().settings().recentSearches().value(0) == u"query 11"_s; }));
  const QStringList recent = settings().settings().recentSearches();
  ASSERT_EQ(recent.size(), 10);
  EXPECT_EQ(recent.last(), u"query 2"_s);

  model.removeRecent(u"query 5"_s);
  ASSERT_TRUE(testing::waitUntil([this] { return model.recentSearches().size() == 9; }));
  EXPECT_FALSE(model.recentSearches().contains(u"query 5"_s));
  model.clearRecents();
  EXPECT_TRUE(testing::waitUntil([this] { return model.recentSearches().isEmpty(); }));
}

TEST_F(SearchViewModelTest, TheLandingOffersPopularNamesAndTheTabsToBrowse) {
  ASSERT_TRUE(testing::waitUntil([this] { return model.popular().size() == 4; }));
  EXPECT_EQ(model.popular(), (QStringList{u"Zed"_s, u"The Foo"_s, u"Foo Movie"_s, u"Bar Kids"_s}));
  const QVariantList& tiles = model.browseTiles();
  EXPECT_EQ(field(tiles, u"label"_s),
            (QStringList{u"Live channels"_s, u"Movies"_s, u"Series"_s, u"Favorites"_s}));
  EXPECT_EQ(field(tiles, u"location"_s),
            (QStringList{u"/live"_s, u"/movies"_s, u"/series"_s, u"/favorites"_s}));
  // The best-rated movie's poster; the series without a backdrop lends its cover.
  EXPECT_EQ(field(tiles, u"image"_s),
            (QStringList{QString(), u"http://pictures.invalid/zed"_s,
                         u"http://pictures.invalid/bar-kids"_s, QString()}));
}

TEST_F(SearchViewModelTest, WhatTheAdultFilterHidesIsNeitherFoundOfferedNorNamed) {
  // An adult category of each kind, each holding a "Zeta" title: the best rated movie and series.
  container.write([](db::Writer& writer) {
    qint64 index = 10;
    for (const auto& [kind, id, name] : std::vector<std::tuple<ContentKind, QString, QString>>{
             {ContentKind::live, u"adult-live"_s, u"For Adults"_s},
             {ContentKind::movie, u"adult-movies"_s, u"Adults 18+"_s},
             {ContentKind::series, u"adult-series"_s, u"XXX"_s}}) {
      writer.insert<db::CategoriesTable>({.accountId = kSearchAccount,
                                          .kind = kind,
                                          .id = id,
                                          .name = name,
                                          .sortIndex = index++,
                                          .isAdult = true});
    }
    writer.insert<db::ChannelsTable>({.accountId = kSearchAccount,
                                      .id = u"zeta-late"_s,
                                      .name = u"Zeta Late"_s,
                                      .categoryId = u"adult-live"_s,
                                      .sortIndex = 10});
    writer.insert<db::ChannelsTable>({.accountId = kSearchAccount,
                                      .id = u"zeta-news"_s,
                                      .name = u"Zeta News"_s,
                                      .sortIndex = 11});
    writer.insert<db::MoviesTable>({.accountId = kSearchAccount,
                                    .id = u"zeta-nights"_s,
                                    .name = u"Zeta Nights"_s,
                                    .rating = 10,
                                    .categoryId = u"adult-movies"_s,
                                    .sortIndex = 0});
    writer.insert<db::SeriesTable>({.accountId = kSearchAccount,
                                    .id = u"zeta-after-dark"_s,
                                    .name = u"Zeta After Dark"_s,
                                    .rating = 10,
                                    .categoryId = u"adult-series"_s,
                                    .sortIndex = 0});
  });

  // The filter is on by default.
  search(u"zeta"_s);
  EXPECT_EQ(chipLabels(),
            (QStringList{u"All · 1"_s, u"Movies · 0"_s, u"Series · 0"_s, u"Channels · 1"_s}));
  EXPECT_EQ(field(model.channels(), u"name"_s), QStringList{u"Zeta News"_s});
  ASSERT_TRUE(testing::waitUntil([this] { return model.popular().size() == 4; }));
  EXPECT_EQ(model.popular(), (QStringList{u"Zed"_s, u"The Foo"_s, u"Foo Movie"_s, u"Bar Kids"_s}));
  EXPECT_EQ(field(model.browseTiles(), u"image"_s)[1], u"http://pictures.invalid/zed"_s);
  EXPECT_EQ(model.suggestions(), (QStringList{u"Anime"_s, u"Comedy"_s, u"Drama"_s}));

  // Turned off, the same search finds them all, and their categories are genres again.
  container.changeSettings({.adultFilter = false});
  ASSERT_TRUE(testing::waitUntil([this] { return model.channels().size() == 2; }));
  EXPECT_EQ(chipLabels(),
            (QStringList{u"All · 4"_s, u"Movies · 1"_s, u"Series · 1"_s, u"Channels · 2"_s}));
  EXPECT_TRUE(testing::waitUntil([this] {
    return model.suggestions().size() == 3 && model.suggestions()[0] == u"Adults 18+"_s;
  }));
  EXPECT_TRUE(testing::waitUntil([this] { return model.popular().value(0) == u"Zeta Nights"_s; }));
}

}  // namespace
}  // namespace zelvo
