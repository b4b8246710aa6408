#include "support/screens/series_setup.h"

#include <array>
#include <tuple>

#include "data/db/tables.h"
#include "data/repositories/catalog_repository.h"
#include "support/container_data.h"
#include "support/screen_stage.h"
#include "support/screens/movies_setup.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

struct ShowData {
  const char16_t* id;
  const char16_t* name;
  double rating;  // 0 for none
  qint64 year;
  const char16_t* genre;
  int daysAgo;
  const char16_t* category;
};

// In playlist order; neither the newest nor the best rated come first.
const std::array kShows{
    ShowData{u"the-bear", u"The Bear", 8.6, 2022, u"Comedy · Drama", 2, u"comedy"},
    ShowData{u"severance", u"Severance", 8.7, 2022, u"Sci-Fi · Thriller", 6, u"scifi"},
    ShowData{u"succession", u"Succession", 8.9, 2018, u"Drama", 40, u"drama"},
    ShowData{u"bab-el-hara", u"باب الحارة", 7.1, 2006, u"دراما", 12, u"arabic"},
    ShowData{u"true-detective", u"True Detective", 8.9, 2014, u"Crime · Mystery", 70, u"crime"},
    ShowData{u"shogun", u"Shōgun", 8.6, 2024, u"Drama · History", 4, u"drama"},
    ShowData{u"bluey", u"Bluey", 9.2, 2018, u"Kids · Comedy", 18, u"kids"},
    ShowData{u"frieren", u"Frieren: Beyond Journey's End", 8.9, 2023, u"Anime · Fantasy", 9,
             u"anime"},
    ShowData{u"planet-earth", u"Planet Earth III", 9.0, 2023, u"Documentary", 33, u"docs"},
    ShowData{u"fargo", u"Fargo", 8.9, 2014, u"Crime · Drama", 90, u"crime"},
    ShowData{u"abbott", u"Abbott Elementary", 8.2, 2021, u"Comedy", 15, u"comedy"},
    ShowData{u"dark", u"Dark", 8.7, 2017, u"Sci-Fi · Mystery", 120, u"scifi"},
    ShowData{u"el-hayba", u"الهيبة", 7.4, 2017, u"دراما · تشويق", 25, u"arabic"},
    ShowData{u"the-wire", u"The Wire", 9.3, 2002, u"Crime · Drama", 200, u"crime"},
    ShowData{u"ted-lasso", u"Ted Lasso", 8.8, 2020, u"Comedy · Sport", 50, u"comedy"},
    ShowData{u"andor", u"Andor", 8.4, 2022, u"Sci-Fi · Adventure", 21, u"scifi"},
    ShowData{u"slow-horses", u"Slow Horses", 8.1, 2022, u"Thriller · Drama", 8, u"drama"},
    ShowData{u"one-piece", u"One Piece", 8.9, 1999, u"Anime · Adventure", 3, u"anime"},
    ShowData{u"mindhunter", u"Mindhunter", 8.6, 2017, u"Crime · Thriller", 150, u"crime"},
    ShowData{u"bluey-minis", u"Bluey Minis", 6.4, 2024, u"Kids", 5, u"kids"},
    ShowData{u"chronicles", u"Chronicles of the Coast", 6.1, 2019, u"History", 300, u"history"},
    ShowData{u"the-office", u"The Office", 9.0, 2005, u"Comedy", 400, u"comedy"},
    ShowData{u"home-movies", u"Home Movies", 0, 1999, u"Comedy", 500, u"comedy"},
    ShowData{u"neighbours", u"Neighbours Next Door", 5.9, 2016, u"Drama", 60, u"drama"},
};

const std::array kSeriesCategories{
    std::pair{u"drama", u"Drama"},          std::pair{u"crime", u"Crime"},
    std::pair{u"comedy", u"Comedy"},        std::pair{u"scifi", u"Sci-Fi"},
    std::pair{u"arabic", u"مسلسلات عربية"}, std::pair{u"reality", u"Reality"},
    std::pair{u"docs", u"Documentary"},     std::pair{u"kids", u"Kids"},
    std::pair{u"anime", u"Anime"},          std::pair{u"history", u"History"}};

}  // namespace

void storeSeriesCatalog(Providers& providers, const QDateTime& now, const QString& pictures) {
  addPlaylistAccount(providers, kSeriesAccount, u"Shows"_s);
  writeRows(providers, [&](db::Writer& writer) {
    for (std::size_t i = 0; i < kSeriesCategories.size(); ++i) {
      writer.insert<db::CategoriesTable>({.accountId = kSeriesAccount,
                                          .kind = ContentKind::series,
                                          .id = QString::fromUtf16(kSeriesCategories[i].first),
                                          .name = QString::fromUtf16(kSeriesCategories[i].second),
                                          .sortIndex = qint64(i),
                                          .isAdult = false});
    }
    for (std::size_t i = 0; i < kShows.size(); ++i) {
      const ShowData& show = kShows[i];
      const QString cover = catalogPicture(pictures, u"poster", i);
      const QString backdrop = catalogPicture(pictures, u"backdrop", i);
      writer.insert<db::SeriesTable>(
          {.accountId = kSeriesAccount,
           .id = QString::fromUtf16(show.id),
           .name = QString::fromUtf16(show.name),
           .cover = cover.isEmpty() ? std::nullopt : std::optional(cover),
           .backdrop = backdrop.isEmpty() ? std::nullopt : std::optional(backdrop),
           .plot = std::nullopt,
           .rating = show.rating > 0 ? std::optional(show.rating) : std::nullopt,
           .year = show.year,
           .genre = QString::fromUtf16(show.genre),
           .updatedAt = now.addDays(-show.daysAgo),
           .categoryId = QString::fromUtf16(show.category),
           .sortIndex = qint64(i)});
    }
    const std::array progress{
        std::tuple{u"the-bear"_s, 1, 3, u"Brigade"_s, 600'000, now.addSecs(-3600)},
        std::tuple{u"severance"_s, 2, 5, u"Trojan's Horse"_s, 1'500'000, now.addDays(-1)}};
    for (std::size_t i = 0; i < progress.size(); ++i) {
      const auto& [seriesId, season, number, title, position, updated] = progress[i];
      const QString episodeId = u"%1-s%2e%3"_s.arg(seriesId).arg(season).arg(number);
      const QString still = catalogPicture(pictures, u"backdrop", i + 2);
      writer.insert<db::EpisodesTable>(
          {.accountId = kSeriesAccount,
           .id = episodeId,
           .seriesId = seriesId,
           .season = season,
           .episode = number,
           .title = title,
           .containerExt = u"mkv"_s,
           .streamUrl = u"http://stream.invalid/"_s + episodeId,
           .durationSecs = 2'400,
           .plot = std::nullopt,
           .still = still.isEmpty() ? std::nullopt : std::optional(still),
           .airDate = std::nullopt});
      writer.insert<db::WatchProgressEntriesTable>({.accountId = kSeriesAccount,
                                                    .kind = ProgressKind::episode,
                                                    .itemId = episodeId,
                                                    .seriesId = seriesId,
                                                    .positionMs = position,
                                                    .durationMs = 2'400'000,
                                                    .completed = false,
                                                    .updatedAt = updated});
    }
  });
}

void installSeriesCatalog(ScreenStage& stage) {
  auto& pictures = stage.make<CatalogPictures>();
  storeSeriesCatalog(stage.providers(), stage.time().clock().now(),
                     pictures.server.url().toString());
  activateAccount(stage.providers(), kSeriesAccount);
}

QVariantMap prepareSeriesScreen(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  installSeriesCatalog(stage);
  return {};
}

QVariantMap prepareSeriesSortedGrid(ScreenStage& stage) {
  prepareSeriesScreen(stage);
  return {{u"sort"_s, int(MovieSort::rating)}};
}

}  // namespace zelvo::testing
