#include "support/screens/series_details_setup.h"

#include <array>
#include <memory>
#include <span>
#include <utility>

#include "data/db/tables.h"
#include "data/session/session_providers.h"
#include "features/common/series_details_source.h"
#include "support/container_data.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const std::array kTitles{u"The Last Ferry",     u"Low Tide",         u"Salt and Iron",
                         u"A Light in the Fog", u"The Keeper's Log", u"Northern Winds",
                         u"Breakwater",         u"The Long Night"};

QVariantMap prepareHarbour(ScreenStage& stage, ScriptedSeriesDetails::Mode mode,
                           bool watched = true) {
  giveStageItsOwnData(stage);
  installShowCatalog(stage, watched).mode = mode;
  return {{u"seriesId"_s, kHarbour}};
}

}  // namespace

SeriesDetails harbourDetails(const QString& pictures) {
  SeriesDetails details{
      .series = {.id = kHarbour,
                 .name = u"Northern Harbour"_s,
                 .backdrop = catalogPicture(pictures, u"backdrop", 1),
                 .plot =
                     u"When the last ferry of the season disappears in a storm, the keeper of a "
                     u"remote lighthouse and a young coast-guard officer uncover a secret the "
                     u"island has kept for forty years."_s},
      .cast = u"Ingrid Solberg, Tomas Berg, Amira Haddad, Jonas Lind, Freya Nyström"_s,
      .director = u"Kari Holm"_s,
      .trailer = u"Nh4rB0urTr1"_s};
  int still = 0;
  for (const auto& [season, count] : {std::pair{1, 8}, std::pair{2, 8}, std::pair{3, 6}}) {
    details.seasons.append(SeasonInfo{season});
    for (int number = 1; number <= count; ++number) {
      const QString id = u"h%1e%2"_s.arg(season).arg(number);
      details.episodes.append(CatalogEpisode{
          .id = id,
          .seriesId = kHarbour,
          .season = season,
          .episode = number,
          .title = QString::fromUtf16(kTitles[std::size_t(number - 1) % kTitles.size()]),
          .containerExt = u"mp4"_s,
          .streamUrl = QString(u"http://stream.invalid/"_s + id),
          .durationSecs = 2580 + 60 * number,
          .plot = u"The crew searches the northern cliffs as the weather turns."_s,
          .still = catalogPicture(pictures, u"backdrop", std::size_t(still++)),
      });
    }
  }
  return details;
}

void storeShowCatalog(Providers& providers, const QDateTime& now, const QString& pictures,
                      bool watched) {
  addPlaylistAccount(providers, kShowAccount, u"Shows"_s);
  writeRows(providers, [&](db::Writer& writer) {
    writer.insert<db::SeriesTable>(
        {.accountId = kShowAccount,
         .id = kHarbour,
         .name = u"Northern Harbour"_s,
         .cover = pictures.isEmpty() ? std::nullopt
                                     : std::optional(catalogPicture(pictures, u"poster", 1)),
         .plot = u"A lighthouse keeper and a coast-guard officer on a remote island."_s,
         .rating = 8.2,
         .year = 2023,
         .genre = u"Drama · Mystery"_s,
         .updatedAt = now.addDays(-6),
         .sortIndex = 0});
    const struct {
      const char16_t* id;
      qint64 positionMs;
      bool completed;
      qint64 minutesAgo;
    } rows[] = {{u"h1e1", 2'640'000, true, 4000},
                {u"h1e2", 2'700'000, true, 3000},
                {u"h1e5", 2'880'000, true, 600},
                {u"h1e3", 600'000, false, 30}};
    for (const auto& row : watched ? std::span(rows) : std::span(rows).first(0)) {
      writer.insert<db::WatchProgressEntriesTable>(
          {.accountId = kShowAccount,
           .kind = ProgressKind::episode,
           .itemId = QString::fromUtf16(row.id),
           .seriesId = kHarbour,
           .positionMs = row.positionMs,
           .durationMs = 2'760'000,
           .completed = row.completed,
           .updatedAt = now.addSecs(-60 * row.minutesAgo)});
    }
  });
}

ScriptedSeriesDetails& installShowCatalog(ScreenStage& stage, bool watched) {
  const QString address = stage.make<CatalogPictures>().server.url().toString();
  auto& details = stage.make<ScriptedSeriesDetails>();
  details.answers.insert(kHarbour, harbourDetails(address));
  stage.providers().override(
      seriesDetailsSourceProvider,
      std::make_shared<SeriesDetailsSource>(
          stage.providers().share(activeAccountIdProvider),
          [&details](const QString&, QString id) { return details.fetch(std::move(id)); },
          SeriesDetailsSource::Options{}));
  stage.providers().override(
      addressOpenerProvider,
      std::static_pointer_cast<AddressOpener>(std::make_shared<RecordingAddressOpener>()));
  stage.providers().override(textSharerProvider, std::static_pointer_cast<TextSharer>(
                                                     std::make_shared<RecordingTextSharer>()));
  storeShowCatalog(stage.providers(), stage.time().clock().now(), address, watched);
  activateAccount(stage.providers(), kShowAccount);
  return details;
}

QVariantMap prepareSeriesDetails(ScreenStage& stage) {
  return prepareHarbour(stage, ScriptedSeriesDetails::Mode::answer);
}

QVariantMap prepareSeriesDetailsUnwatched(ScreenStage& stage) {
  return prepareHarbour(stage, ScriptedSeriesDetails::Mode::answer, false);
}

QVariantMap prepareSeriesDetailsLoading(ScreenStage& stage) {
  return prepareHarbour(stage, ScriptedSeriesDetails::Mode::pending);
}

QVariantMap prepareSeriesDetailsFailed(ScreenStage& stage) {
  return prepareHarbour(stage, ScriptedSeriesDetails::Mode::fail);
}

QVariantMap prepareSeriesDetailsEmpty(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  installShowCatalog(stage, false).answers[kHarbour].episodes.clear();
  return {{u"seriesId"_s, kHarbour}};
}

}  // namespace zelvo::testing
