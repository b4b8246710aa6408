#include "support/screens/guide_grid_setup.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <optional>

#include "data/db/tables.h"
#include "data/session/session_providers.h"
#include "features/guide/grid/guide_day.h"
#include "support/container_data.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QString kGridAccount = u"gallery"_s;

struct GalleryCategory {
  QString id;
  QString name;
  QStringList titles;
};

const QList<GalleryCategory> kGridCategories{
    {u"news"_s,
     u"News"_s,
     {u"World Tonight"_s, u"Evening News with Sara Haddad"_s, u"Market Watch"_s,
      u"النشرة الرئيسية"_s, u"Headlines"_s, u"The Briefing"_s}},
    {u"sport"_s,
     u"Sports"_s,
     {u"Premier League Live: Arsenal v Chelsea"_s, u"Match of the Day"_s, u"Tennis Highlights"_s,
      u"ملخص الدوري"_s, u"Formula 1 Qualifying"_s}},
    {u"kids"_s,
     u"Kids"_s,
     {u"Cartoon Hour"_s, u"Little Explorers"_s, u"Story Time"_s, u"عالم الحيوان"_s}},
    {u"movies"_s,
     u"Movies"_s,
     {u"The Long Road Home"_s, u"Midnight in Lisbon"_s, u"فيلم السهرة"_s, u"Classic Cinema"_s}},
    {u"music"_s, u"Music"_s, {u"Top 40 Countdown"_s, u"Live at the Arena"_s, u"Jazz Nights"_s}},
    {u"docs"_s,
     u"Documentary"_s,
     {u"Planet Oceans"_s, u"وثائقي: مدن البحر"_s, u"Ancient Engineers"_s, u"Wild Deserts"_s}},
};

struct GalleryChannel {
  QString name;
  int category;
  std::optional<qint64> number;
};

const QList<GalleryChannel> kChannels{
    {u"News One HD"_s, 0, 101},        {u"الجزيرة الإخبارية"_s, 0, 102},
    {u"Global 24"_s, 0, 103},          {u"Sport Max"_s, 1, 201},
    {u"بي إن سبورت 1"_s, 1, 202},      {u"Arena Tennis"_s, 1, std::nullopt},
    {u"Kids Planet"_s, 2, 301},        {u"سبيستون"_s, 2, 302},
    {u"Cinema Classics"_s, 3, 401},    {u"Film Plus"_s, 3, 402},
    {u"روتانا سينما"_s, 3, 403},       {u"Radio Beat"_s, 4, 501},
    {u"Melody Arabia"_s, 4, 502},      {u"Discovery World"_s, 5, 601},
    {u"ناشيونال جيوغرافيك"_s, 5, 602}, {u"Nature HD"_s, 5, std::nullopt},
    {u"Business Daily"_s, 0, 104},     {u"Euro Goals"_s, 1, 203},
    {u"Toon Time"_s, 2, 303},          {u"Action Movies"_s, 3, 404},
    {u"Classic FM TV"_s, 4, 503},      {u"History Channel"_s, 5, 603},
    {u"City News"_s, 0, 105},          {u"Motor TV"_s, 1, 204},
};

// Programme lengths in minutes, taken in turn from a place that differs per channel.
const QList<int> kLengths{30, 60, 45, 90, 30, 120, 60, 15, 75, 60, 30, 45, 150, 60, 90};

}  // namespace

QVariantMap prepareGuideGrid(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  Providers& providers = stage.providers();
  providers.override(activeAccountIdProvider,
                     std::make_shared<Observable<std::optional<QString>>>(kGridAccount));
  const QDateTime now = stage.time().clock().now().toLocalTime();
  const QDateTime day = guideMidnight(now);

  QList<Channel> channels;
  QList<EpgProgramme> programmes;
  for (int index = 0; index < kChannels.size(); ++index) {
    const GalleryChannel& entry = kChannels[index];
    const GalleryCategory& category = kGridCategories[entry.category];
    const QString id = u"ch%1"_s.arg(index);
    channels.append(Channel{.accountId = kGridAccount,
                            .id = id,
                            .name = entry.name,
                            .number = entry.number,
                            .categoryId = category.id,
                            .epgId = id + u".guide"_s,
                            .catchupDays = 0,
                            .sortIndex = index});
    // The evening before into the morning after, the first programme cut by midnight.
    QDateTime start = day.addSecs(-60 * (15 + 10 * (index % 5)));
    for (int slot = 0; start < day.addSecs(26 * 3600); ++slot) {
      const int minutes = kLengths[(index * 4 + slot) % kLengths.size()];
      programmes.append(
          EpgProgramme{.accountId = kGridAccount,
                       .channelId = id + u".guide"_s,
                       .start = start,
                       .stop = start.addSecs(minutes * 60),
                       .title = category.titles[(index + slot) % category.titles.size()],
                       .description = u"A programme of the gallery."_s});
      start = start.addSecs(minutes * 60);
    }
  }
  // A special on the first channel breaks into whatever runs there a quarter of an hour from now.
  const QDateTime special = QDateTime(now.date(), QTime(now.time().hour(), 0)).addSecs(15 * 60);
  programmes.append(EpgProgramme{.accountId = kGridAccount,
                                 .channelId = u"ch0.guide"_s,
                                 .start = special,
                                 .stop = special.addSecs(20 * 60),
                                 .title = u"Newsflash"_s,
                                 .description = u"A programme of the gallery."_s});
  // The programme on the third channel that starts first after now is selected.
  EpgProgramme selected;
  for (const EpgProgramme& programme : programmes) {
    if (programme.channelId == u"ch2.guide"_s && programme.start > now) {
      selected = programme;
      break;
    }
  }
  writeRows(providers, [channels, programmes](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = kGridAccount,
                                      .name = kGridAccount,
                                      .kind = AccountKind::m3u,
                                      .isDefault = true,
                                      .sortOrder = 0,
                                      .createdAt = QDateTime::fromSecsSinceEpoch(100)});
    for (int index = 0; index < kGridCategories.size(); ++index) {
      writer.insert<db::CategoriesTable>({.accountId = kGridAccount,
                                          .kind = ContentKind::live,
                                          .id = kGridCategories[index].id,
                                          .name = kGridCategories[index].name,
                                          .sortIndex = index});
    }
    for (const Channel& channel : channels) {
      writer.insertRow<db::ChannelsTable>(channel);
    }
    for (const EpgProgramme& programme : programmes) {
      writer.insertRow<db::EpgProgrammesTable>(programme);
    }
  });
  return {{u"day"_s, day},
          {u"now"_s, now},
          {u"selectedChannelId"_s, selected.channelId},
          {u"selectedStart"_s, selected.start}};
}

}  // namespace zelvo::testing
