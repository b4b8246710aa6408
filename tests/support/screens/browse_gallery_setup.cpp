/*
 * Feeds the gallery of browse controls and media tiles with made-up content. Pictures come from a
 * local server, categories go through the stage's database, and the poster list and the cards are
 * built here and handed to the page as properties. The assets object owns the server and the list
 * model and is made by the stage, so both outlive this function and the page can go on using them.
 * Times are taken from the stage's clock, which keeps progress and programme positions the same in
 * each run.
 */
#include "support/screens/browse_gallery_setup.h"

#include <QObject>
#include <QQmlEngine>
#include <array>

#include "data/db/tables.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/browse/poster_list_model.h"
#include "shared/l10n/app_localizations.h"
#include "support/container_data.h"
#include "support/http_test_server.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QString kBrowseAccount = u"gallery"_s;

// Pairs of colours for the generated pictures. The number of pairs also sets how many posters and
// backdrops exist, and the URL helpers below wrap around at that number.
const std::array kBrowsePalette{std::pair{QColor(0x7A, 0x2E, 0x12), QColor(0x1E, 0x0A, 0x05)},
                                std::pair{QColor(0x1E, 0x3A, 0x5C), QColor(0x05, 0x0A, 0x14)},
                                std::pair{QColor(0x4E, 0x12, 0x35), QColor(0x10, 0x05, 0x0C)},
                                std::pair{QColor(0x0F, 0x4C, 0x4A), QColor(0x03, 0x10, 0x10)}};

// What the gallery's pictures and lists come from, alive as long as the stage.
class BrowseGalleryAssets : public QObject {
 public:
  // Pictures are numbered from 1, so index 0 becomes /poster/1.jpg and /backdrop/1.jpg, and the
  // last of the four pairs becomes number 4. Posters are upright at 2:3 (400 by 600), backdrops
  // wide at 16:9 (640 by 360), both from the same pair of colours.
  BrowseGalleryAssets() {
    for (std::size_t i = 0; i < kBrowsePalette.size(); ++i) {
      server.route(u"/poster/%1.jpg"_s.arg(i + 1),
                   Response{.headers = {{"Content-Type", "image/jpeg"}},
                            .body = artworkJpeg({400, 600}, kBrowsePalette[i].first,
                                                kBrowsePalette[i].second)});
      server.route(u"/backdrop/%1.jpg"_s.arg(i + 1),
                   Response{.headers = {{"Content-Type", "image/jpeg"}},
                            .body = artworkJpeg({640, 360}, kBrowsePalette[i].first,
                                                kBrowsePalette[i].second)});
    }
  }

  HttpTestServer server;
  // A plain member, not a heap object, so the QML engine must not delete it; the setup marks it as
  // owned by C++ before the page gets it.
  PosterListModel posters;
};

// Long, short and Arabic titles are mixed, so that the tiles show both text directions and
// different lengths.
const std::array<const char16_t*, 12> kTitles{
    u"The Long Road Home", u"Dune",    u"Night Train",     u"Blue Harbour", u"الطريق الطويل",
    u"Paper Moons",        u"Echoes",  u"Summer of Glass", u"Orbit",        u"Tides",
    u"The Quiet Field",    u"Lanterns"};

}  // namespace

QVariantMap prepareBrowseGallery(ScreenStage& stage) {
  // The routes are in place once this returns, before a URL is handed out.
  auto& assets = stage.make<BrowseGalleryAssets>();
  giveStageItsOwnData(stage);
  addPlaylistAccount(stage.providers(), kBrowseAccount);
  activateAccount(stage.providers(), kBrowseAccount);
  writeRows(stage.providers(), [](db::Writer& writer) {
    const std::array names{u"Action"_s,      u"Drama"_s, u"Comedy"_s,
                           u"Documentary"_s, u"Kids"_s,  u"رعب"_s};
    // Ids run from c0 to c5 and `sortIndex` follows the array, which keeps the Arabic name last.
    for (std::size_t i = 0; i < names.size(); ++i) {
      writer.insert<db::CategoriesTable>({.accountId = kBrowseAccount,
                                          .kind = ContentKind::movie,
                                          .id = u"c%1"_s.arg(i),
                                          .name = names[i],
                                          .sortIndex = qint64(i),
                                          .isAdult = false});
    }
  });

  const QString server = assets.server.url().toString();
  const auto poster = [&](std::size_t i) {
    // `server` already ends in a slash, so the path starts without one. The remainder is taken
    // before adding 1: item 5 gives 5 % 4 + 1 = 2, hence poster/2.jpg, and item 11 gives
    // poster/4.jpg.
    return server + u"poster/%1.jpg"_s.arg(i % kBrowsePalette.size() + 1);
  };
  const auto backdrop = [&](std::size_t i) {
    return server + u"backdrop/%1.jpg"_s.arg(i % kBrowsePalette.size() + 1);
  };
  QList<PosterListEntry> entries;
  for (std::size_t i = 0; i < kTitles.size(); ++i) {
    // Years run from 2014 to 2025 over the twelve titles. Ratings climb by 0.3 from 6.1 to 8.8 for
    // the first ten and then start again, so the eleventh title has 6.1 and the twelfth 6.4.
    entries.append({.itemId = QString::number(i),
                    .title = QString::fromUtf16(kTitles[i]),
                    .poster = QString(poster(i)),
                    .meta = QString::number(2014 + i),
                    .rating = float(6.1 + 0.3 * double(i % 10))});
  }
  assets.posters.setEntries(std::move(entries));
  // The page reads the list; the stage keeps it.
  QQmlEngine::setObjectOwnership(&assets.posters, QQmlEngine::CppOwnership);

  const QDateTime now = stage.time().clock().now();
  // Progress, episode and show must agree on the account and on the series id `s1`. Twenty of 52
  // minutes are watched, so the card stands at about 38 percent. The picture is the show's, since
  // the episode has none: backdrop(1) is backdrop/2.jpg.
  const ContinueItem episode{.progress = {.accountId = kBrowseAccount,
                                          .kind = ProgressKind::episode,
                                          .itemId = u"e34"_s,
                                          .seriesId = u"s1"_s,
                                          .positionMs = 20 * 60000,
                                          .durationMs = 52 * 60000,
                                          .completed = false,
                                          .updatedAt = now},
                             .episode = Episode{.accountId = kBrowseAccount,
                                                .id = u"e34"_s,
                                                .seriesId = u"s1"_s,
                                                .season = 3,
                                                .episode = 4,
                                                .title = u"The Crossing"_s},
                             .show = Show{.accountId = kBrowseAccount,
                                          .id = u"s1"_s,
                                          .name = u"Blue Harbour"_s,
                                          .backdrop = backdrop(1),
                                          .sortIndex = 0}};
  // A movie fills `movie` and leaves `episode` and `show` empty. With 95 of 155 minutes watched,
  // an hour is left and the bar stands at about 61 percent.
  const ContinueItem movie{.progress = {.accountId = kBrowseAccount,
                                        .kind = ProgressKind::movie,
                                        .itemId = u"m1"_s,
                                        .positionMs = 95 * 60000,
                                        .durationMs = 155 * 60000,
                                        .completed = false,
                                        .updatedAt = now},
                           .movie = Movie{.accountId = kBrowseAccount,
                                          .id = u"m1"_s,
                                          .name = u"Dune"_s,
                                          .poster = poster(2),
                                          .sortIndex = 0}};
  const Channel news{.accountId = kBrowseAccount,
                     .id = u"news"_s,
                     .name = u"News One"_s,
                     .catchupDays = 0,
                     .sortIndex = 0};
  const Channel sport{.accountId = kBrowseAccount,
                      .id = u"sport"_s,
                      .name = u"Nova Sports 1"_s,
                      .catchupDays = 0,
                      .sortIndex = 1};
  // The programme began 40 minutes ago and ends in 50, so 40 of its 90 minutes, about 44 percent,
  // have passed. `next` stays empty.
  const NowNext guide{.now = EpgProgramme{.accountId = kBrowseAccount,
                                          .channelId = u"sport"_s,
                                          .start = now.addSecs(-40 * 60),
                                          .stop = now.addSecs(50 * 60),
                                          .title = u"Champions League: Final"_s,
                                          .image = backdrop(3)}};

  QVariantMap faces;
  // The continue cards take their wording from the localizations, so a pair is built for each
  // language and stored under its locale. The live cards take no localizations and are built once,
  // below.
  for (const QString& locale : {u"en"_s, u"ar"_s}) {
    const auto l10n = lookupAppLocalizations(locale);
    faces.insert(locale,
                 QVariantList{QVariant::fromValue(continueCardFace(*l10n, episode, std::nullopt)),
                              QVariant::fromValue(continueCardFace(*l10n, movie, std::nullopt))});
  }
  return {
      {u"server"_s, server},
      {u"posters"_s, QVariant::fromValue<QObject*>(&assets.posters)},
      {u"continueFaces"_s, faces},
      {u"liveFaces"_s, QVariantList{QVariant::fromValue(liveCardFace(sport, guide, now)),
                                    QVariant::fromValue(liveCardFace(news, std::nullopt, now))}}};
}

}  // namespace zelvo::testing
