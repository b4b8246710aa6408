/*
 * Fills a stage with films, series, watch progress and favourites for the home, on top of the live
 * catalogue of the same account. The ready home starts a picture server, gives the stage its own
 * data, writes rows whose picture addresses point at that server, and activates the account last.
 * The loading home uses none of these rows: it holds back one answer of a scripted server and
 * returns once the sync is in flight. Routes and stored picture addresses are both derived from
 * one palette, so they have to follow the same numbering.
 */
#include "support/screens/home_setup.h"

#include <QColor>
#include <QObject>
#include <array>
#include <utility>

#include "data/db/tables.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/player/fake_player_engine.h"
#include "support/container_data.h"
#include "support/http_test_server.h"
#include "support/player_fakes.h"
#include "support/screen_stage.h"
#include "support/screens/account_setup_screen_setup.h"
#include "support/screens/live_screen_setup.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// Each pair gives the two colours of one poster and one backdrop. The size of this array bounds
// the routes of HomeArtwork and the wrap-around in storeHomeCatalog, so adding a pair extends both
// together.
const std::array kHomePalette{std::pair{QColor(0x7A, 0x2E, 0x12), QColor(0x1E, 0x0A, 0x05)},
                              std::pair{QColor(0x1E, 0x3A, 0x5C), QColor(0x05, 0x0A, 0x14)},
                              std::pair{QColor(0x4E, 0x12, 0x35), QColor(0x10, 0x05, 0x0C)},
                              std::pair{QColor(0x0F, 0x4C, 0x4A), QColor(0x03, 0x10, 0x10)},
                              std::pair{QColor(0x5C, 0x4A, 0x12), QColor(0x12, 0x0E, 0x03)}};

// The pictures of the home, served while the stage lives.
class HomeArtwork : public QObject {
 public:
  // Registers a portrait poster and a landscape backdrop under each palette index, 0 to 4, in the
  // same colours. The paths must match the ones storeHomeCatalog builds, or the rows point at
  // pictures that have no route.
  HomeArtwork() {
    for (std::size_t i = 0; i < kHomePalette.size(); ++i) {
      server.route(
          u"/poster/%1.jpg"_s.arg(i),
          Response{.headers = {{"Content-Type", "image/jpeg"}},
                   .body = artworkJpeg({400, 600}, kHomePalette[i].first, kHomePalette[i].second)});
      server.route(
          u"/backdrop/%1.jpg"_s.arg(i),
          Response{.headers = {{"Content-Type", "image/jpeg"}},
                   .body = artworkJpeg({960, 540}, kHomePalette[i].first, kHomePalette[i].second)});
    }
  }

  HttpTestServer server;
};

// The texts are UTF-16 literals that become QStrings only when the rows are written. Progress and
// favourites name some of these ids again as literals, so an id changed here has to change there
// too.
struct HomeFilm {
  const char16_t* id;
  const char16_t* name;
  double rating;
  qint64 year;
  // Days before now that it was added.
  qint64 addedDaysAgo;
};

// Newest first.
const std::array<HomeFilm, 24> kHomeFilms{{
    {u"m1", u"Blue Harbour", 7.4, 2025, 2},
    {u"m2", u"الطريق الطويل", 8.1, 2024, 5},
    {u"m3", u"Night Train", 6.6, 2025, 9},
    {u"m4", u"Paper Moons", 7.9, 2024, 14},
    {u"m5", u"Summer of Glass", 5.8, 2023, 21},
    {u"m6", u"The Quiet Field", 7.1, 2025, 27},
    {u"m7", u"Dune", 8.9, 2021, 45},
    {u"m8", u"Echoes", 7.0, 2019, 60},
    {u"m9", u"Orbit", 6.2, 2018, 70},
    {u"m10", u"Tides", 8.4, 2022, 80},
    {u"m11", u"Lanterns", 6.9, 2017, 90},
    {u"m12", u"The Long Road Home", 8.6, 2016, 100},
    {u"m13", u"Casablanca", 8.5, 1942, 110},
    {u"m14", u"The Third Man", 8.1, 1949, 120},
    {u"m15", u"Lawrence of Arabia", 8.3, 1962, 130},
    {u"m16", u"وجدة", 7.5, 2012, 140},
    {u"m17", u"Whiplash", 8.5, 2014, 150},
    {u"m18", u"Arrival", 7.9, 2016, 160},
    {u"m19", u"Capernaum", 8.4, 2018, 170},
    {u"m20", u"Parasite", 8.5, 2019, 180},
    {u"m21", u"Roma", 7.7, 2018, 190},
    {u"m22", u"Theeb", 7.2, 2014, 200},
    {u"m23", u"Her", 8.0, 2013, 210},
    {u"m24", u"Amélie", 8.3, 2001, 220},
}};

struct ShowData {
  const char16_t* id;
  const char16_t* name;
  const char16_t* genre;
  double rating;
};

// The position in this table decides more than the order: cover, backdrop, year and update time
// are computed from it. "s1" is also named by the stored episode and its progress.
const std::array<ShowData, 14> kShows{{
    {u"s1", u"House of Sand", u"Drama", 8.7},
    {u"s2", u"Northern Lights", u"Mystery", 8.4},
    {u"s3", u"باب الحارة", u"دراما", 8.2},
    {u"s4", u"Harbour Street", u"Crime", 8.0},
    {u"s5", u"The Glass Office", u"Comedy", 7.8},
    {u"s6", u"Red Planet", u"Sci-Fi", 7.7},
    {u"s7", u"Kitchen Wars", u"Reality", 7.5},
    {u"s8", u"Old Money", u"Drama", 7.4},
    {u"s9", u"الهيبة", u"أكشن", 7.3},
    {u"s10", u"Wild Coast", u"Nature", 7.1},
    {u"s11", u"Night Shift", u"Medical", 6.9},
    {u"s12", u"Signal Lost", u"Thriller", 6.8},
    {u"s13", u"Little Kings", u"Family", 6.5},
    {u"s14", u"Cold Case Files", u"Documentary", 6.2},
}};

}  // namespace

// The live catalogue goes first because it adds the account that every row below belongs to.
// `imageBase` is joined to the path without a separator, so it has to end with a slash.
void storeHomeCatalog(Providers& providers, const QDateTime& now, const QString& imageBase) {
  storeLiveCatalog(providers, now);
  // Wraps around the palette, so 24 films share five pictures: film 7 gets poster 2, the same as
  // films 2, 12, 17 and 22.
  const auto poster = [&imageBase](std::size_t i) {
    return imageBase + u"poster/%1.jpg"_s.arg(i % kHomePalette.size());
  };
  const auto backdrop = [&imageBase](std::size_t i) {
    return imageBase + u"backdrop/%1.jpg"_s.arg(i % kHomePalette.size());
  };
  writeRows(providers, [&](db::Writer& writer) {
    for (std::size_t i = 0; i < kHomeFilms.size(); ++i) {
      const HomeFilm& film = kHomeFilms[i];
      writer.insert<db::MoviesTable>({.accountId = kPlayerAccount,
                                      .id = QString::fromUtf16(film.id),
                                      .name = QString::fromUtf16(film.name),
                                      .poster = poster(i),
                                      .rating = film.rating,
                                      .year = film.year,
                                      .addedAt = now.addDays(-film.addedDaysAgo),
                                      .streamUrl = streamOf(QString::fromUtf16(film.id)),
                                      .sortIndex = qint64(i)});
    }
    // The offsets give a show different colours for cover and backdrop: show 0 has poster 2 and
    // backdrop 1. Years run from 2015 to 2023 and start again, so show 13 gets 2019. Each show was
    // updated three days before the one above it.
    for (std::size_t i = 0; i < kShows.size(); ++i) {
      const ShowData& show = kShows[i];
      writer.insert<db::SeriesTable>({.accountId = kPlayerAccount,
                                      .id = QString::fromUtf16(show.id),
                                      .name = QString::fromUtf16(show.name),
                                      .cover = poster(i + 2),
                                      .backdrop = backdrop(i + 1),
                                      .rating = show.rating,
                                      .year = qint64(2015 + i % 9),
                                      .genre = QString::fromUtf16(show.genre),
                                      .updatedAt = now.addDays(-qint64(i) * 3),
                                      .sortIndex = qint64(i)});
    }
    // The only episode stored here. The progress entry for "e1-3" needs it for its title and its
    // place in the series, and its 52 minutes equal the duration given there.
    writer.insert<db::EpisodesTable>({.accountId = kPlayerAccount,
                                      .id = u"e1-3"_s,
                                      .seriesId = u"s1"_s,
                                      .season = 1,
                                      .episode = 3,
                                      .title = u"The Well"_s,
                                      .durationSecs = 52 * 60});
    // Takes minutes and hours and stores milliseconds and a time before `now`: 71 minutes become
    // 4,260,000 ms. Films pass no series id; an episode passes the id of its show.
    const auto progress = [&](ProgressKind kind, const QString& itemId,
                              std::optional<QString> seriesId, qint64 positionMin,
                              qint64 durationMin, bool completed, qint64 hoursAgo) {
      writer.insert<db::WatchProgressEntriesTable>({.accountId = kPlayerAccount,
                                                    .kind = kind,
                                                    .itemId = itemId,
                                                    .seriesId = std::move(seriesId),
                                                    .positionMs = positionMin * 60'000,
                                                    .durationMs = durationMin * 60'000,
                                                    .completed = completed,
                                                    .updatedAt = now.addSecs(-3600 * hoursAgo)});
    };
    // The two unfinished entries are also the most recent, 2 and 20 hours old. The finished ones
    // have a position equal to their duration and are 30, 50 and 80 hours old.
    progress(ProgressKind::movie, u"m7"_s, std::nullopt, 71, 155, false, 2);
    progress(ProgressKind::episode, u"e1-3"_s, u"s1"_s, 18, 52, false, 20);
    progress(ProgressKind::movie, u"m13"_s, std::nullopt, 102, 102, true, 30);
    progress(ProgressKind::movie, u"m17"_s, std::nullopt, 106, 106, true, 50);
    progress(ProgressKind::movie, u"m19"_s, std::nullopt, 126, 126, true, 80);
    // The position is the favourites' own order and differs from the catalogue's: "m20" comes
    // before the newer "m2". Both carry the same added time, so only the position tells them
    // apart.
    for (const auto& [index, id] : {std::pair{0, u"m20"_s}, std::pair{1, u"m2"_s}}) {
      writer.insert<db::FavoritesTable>({.accountId = kPlayerAccount,
                                         .kind = ContentKind::movie,
                                         .itemId = id,
                                         .position = index,
                                         .addedAt = now.addDays(-3)});
    }
  });
}

// The fake engines are installed before anything else, and the account becomes active only after
// its rows are written, so whatever reacts to the activation finds a full catalogue.
QVariantMap prepareHome(ScreenStage& stage) {
  FakeEngines::install(stage.providers());
  auto& artwork = stage.make<HomeArtwork>();
  giveStageItsOwnData(stage);
  storeHomeCatalog(stage.providers(), stage.time().clock().now(), artwork.server.url().toString());
  activateAccount(stage.providers(), kPlayerAccount);
  return {};
}

// The stall has to be in place before the sync starts; otherwise the live categories could be
// answered and the sync could move on. The wait then makes sure that the sync is registered as in
// flight before the screen is built, since starting it may not do so at once.
QVariantMap prepareHomeLoading(ScreenStage& stage) {
  SetupScene& scene = SetupScene::prepare(stage);
  scene.world.serveCatalog(248, 30);
  scene.world.stall("get_live_categories");
  const Account account = scene.addAccount();
  scene.startSync(account);
  const SyncController& sync = stage.providers().get(syncControllerProvider);
  waitUntil([&] { return sync.inFlight().contains(account.id); });
  return {};
}

}  // namespace zelvo::testing
