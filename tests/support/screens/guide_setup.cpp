#include "support/screens/guide_setup.h"

#include <QStringList>
#include <QTimeZone>
#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "core/async/detached_task.h"
#include "core/time/time_providers.h"
#include "data/credentials/account_credentials.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/guide/grid/guide_programme.h"
#include "features/guide/screen/guide_screen_view_model.h"
#include "support/container_data.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// One programme of a channel's daily round.
struct Slot {
  const char16_t* title;
  int minutes;
  const char16_t* category;
  const char16_t* description;
};

struct LineupChannel {
  const char16_t* id;
  const char16_t* name;
  qint64 number;
  const char16_t* categoryId;
  // Where the channel's round begins, in minutes after midnight UTC.
  int offset;
  std::vector<Slot> round;
};

struct LineupCategory {
  const char16_t* id;
  const char16_t* name;
};

const std::array kGuideCategories{
    LineupCategory{u"news", u"News"},          LineupCategory{u"sport", u"Sports"},
    LineupCategory{u"movies", u"Movies"},      LineupCategory{u"kids", u"Kids"},
    LineupCategory{u"docs", u"Documentaries"}, LineupCategory{u"music", u"Music"},
};

const std::vector<LineupChannel>& lineup() {
  static const std::vector<LineupChannel> channels{
      {u"news1",
       u"News One HD",
       101,
       u"news",
       0,
       {{u"Morning Briefing", 90, u"News",
         u"Headlines, weather and the markets before the day begins."},
        {u"World Today", 60, u"News", u"Reports from our correspondents around the world."},
        {u"Market Watch", 30, u"Business", u"Shares, currencies and what moved them."},
        {u"Evening News with Sara Haddad", 60, u"News",
         u"The day's main stories, with live reports and the weather."},
        {u"The Debate", 45, u"Talk", u"Two guests, one question and five minutes each."},
        {u"Late Headlines", 15, u"News", nullptr}}},
      {u"arabic",
       u"الأخبار العربية",
       102,
       u"news",
       20,
       {{u"نشرة الأخبار", 30, u"أخبار", u"أهم أخبار اليوم من العالم العربي وخارجه."},
        {u"حوار اليوم", 60, u"حوار", u"ضيف واحد وأسئلة كثيرة عن قضايا الساعة."},
        {u"الاقتصاد الآن", 45, u"اقتصاد", nullptr},
        {u"وثائقي: مدن البحر", 90, u"وثائقي", u"رحلة على سواحل المتوسط ومدنه القديمة."}}},
      {u"sport24",
       u"Sport 24",
       110,
       u"sport",
       10,
       {{u"Matchday Live", 120, u"Football",
         u"Build-up, kick-off and every goal of the afternoon."},
        {u"Tennis: Quarter-finals", 150, u"Tennis", nullptr},
        {u"The Locker Room", 45, u"Talk", u"Players and coaches on the week's games."},
        {u"Highlights", 30, u"Sport", nullptr}}},
      {u"arena",
       u"Arena Sports",
       111,
       u"sport",
       35,
       {{u"Basketball: Eastern Final", 135, u"Basketball", nullptr},
        {u"Cycling: Mountain Stage", 180, u"Cycling", u"The climb that decides the race."},
        {u"Fight Night Preview", 60, u"Boxing", nullptr}}},
      {u"classics",
       u"Cinema Classics",
       201,
       u"movies",
       45,
       {{u"The Long Goodbye", 115, u"Drama",
         u"A private eye in Los Angeles takes one favour too many."},
        {u"Night Train to Lisbon", 105, u"Thriller", nullptr},
        {u"Short Film Hour", 60, u"Shorts", u"Four new short films from young directors."},
        {u"Director's Cut", 30, u"Magazine", nullptr}}},
      {u"premiere",
       u"Premiere Movies",
       202,
       u"movies",
       5,
       {{u"Midnight Harbour", 125, u"Crime", nullptr},
        {u"The Glass Orchard", 110, u"Drama", u"Three sisters, one farm and a hard summer."},
        {u"Coming Soon", 25, u"Magazine", nullptr}}},
      {u"kidsplanet",
       u"Kids Planet",
       301,
       u"kids",
       15,
       {{u"Bubble Street", 25, u"Animation", nullptr},
        {u"Robo Friends", 25, u"Animation", u"Bolt and Pixel fix the town clock."},
        {u"Science Lab Junior", 30, u"Education", nullptr},
        {u"Story Time", 20, u"Kids", nullptr}}},
      {u"nature",
       u"Nature World",
       401,
       u"docs",
       25,
       {{u"Wild Coasts", 60, u"Nature", u"Seals, storms and the tide pools of the north."},
        {u"The Great Migration", 90, u"Nature", nullptr},
        {u"Planet Oceans", 50, u"Science", nullptr}}},
      {u"history",
       u"History Now",
       402,
       u"docs",
       50,
       {{u"Lost Cities", 55, u"History", u"What the sand kept of three desert towns."},
        {u"Engineering Giants", 60, u"Engineering", nullptr},
        {u"Empires of the Sea", 75, u"History", nullptr}}},
      {u"hits",
       u"Music Hits",
       501,
       u"music",
       0,
       {{u"Top 40 Countdown", 120, u"Music", nullptr},
        {u"Live Sessions", 60, u"Concert", u"A band, a room and no second takes."},
        {u"Chill Mix", 90, u"Music", nullptr}}},
  };
  return channels;
}

QString guideIdOf(const LineupChannel& channel) {
  return QString::fromUtf16(channel.id) + u".tv"_s;
}

QString xmltvTime(const QDateTime& moment) {
  return moment.toUTC().toString(u"yyyyMMddhhmmss"_s) + u" +0000"_s;
}

QString escaped(const QString& text) {
  return text.toHtmlEscaped();
}

// Where every channel's round begins, long before any day the tests show.
const QDateTime kRoundsBegin(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());

// The round of `channel` laid end to end from kRoundsBegin on: the programmes that overlap `from`
// to `to`.
QList<EpgProgramme> roundOf(const LineupChannel& channel, const QString& accountId,
                            const QDateTime& from, const QDateTime& to) {
  QList<EpgProgramme> programmes;
  QDateTime start = kRoundsBegin.addSecs(channel.offset * 60);
  for (std::size_t index = 0; start < to; ++index) {
    const Slot& slot = channel.round[index % channel.round.size()];
    const QDateTime stop = start.addSecs(slot.minutes * 60);
    if (stop > from) {
      programmes.append({.accountId = accountId,
                         .channelId = guideIdOf(channel),
                         .start = start.toLocalTime(),
                         .stop = stop.toLocalTime(),
                         .title = QString::fromUtf16(slot.title),
                         .description = slot.description
                                            ? std::optional(QString::fromUtf16(slot.description))
                                            : std::nullopt,
                         .category = QString::fromUtf16(slot.category)});
    }
    start = stop;
  }
  return programmes;
}

}  // namespace

GuideScene::GuideScene(ScreenStage& stage) : stage_(stage) {
  giveStageItsOwnData(stage);
}

GuideScene::~GuideScene() {
  const SyncController& sync = stage_.providers().get(syncControllerProvider);
  waitUntil([&] {
    server.releaseStalls();
    return sync.inFlight().isEmpty();
  });
}

GuideScene& GuideScene::prepare(ScreenStage& stage) {
  return stage.make<GuideScene>(stage);
}

QString GuideScene::sourcePath(int index) const {
  return u"/guide/"_s + QString::number(index) + u".xml"_s;
}

Account GuideScene::addAccount(const QString& name, int sources, bool active) {
  sources_ = std::max(sources_, sources);
  QStringList header;
  for (int index = 1; index < sources; ++index) {
    header.append(server.url(sourcePath(index)).toString());
  }
  const PlaylistCredentials credentials(server.url(u"/playlist.m3u"_s).toString(), std::nullopt,
                                        server.url(sourcePath(0)).toString(), header);
  const Account account = zelvo::testing::waitFor(stage_.providers()
                                                      .get(accountRepositoryProvider)
                                                      .create(credentials, AccountKind::m3u, name));
  if (active) {
    activateAccount(stage_.providers(), account.id);
    const auto& activeId = stage_.providers().get(activeAccountIdProvider);
    waitUntil([&] { return activeId.value() == account.id; });
  }
  return account;
}

void GuideScene::addLineup(const Account& account) {
  writeRows(stage_.providers(), [accountId = account.id](db::Writer& writer) {
    qint64 sort = 0;
    for (const LineupCategory& category : kGuideCategories) {
      writer.insertRow<db::CategoriesTable>({.accountId = accountId,
                                             .kind = ContentKind::live,
                                             .id = QString::fromUtf16(category.id),
                                             .name = QString::fromUtf16(category.name),
                                             .sortIndex = sort++,
                                             .isAdult = false});
    }
    sort = 0;
    for (const LineupChannel& channel : lineup()) {
      writer.insertRow<db::ChannelsTable>({.accountId = accountId,
                                           .id = QString::fromUtf16(channel.id),
                                           .name = QString::fromUtf16(channel.name),
                                           .number = channel.number,
                                           .categoryId = QString::fromUtf16(channel.categoryId),
                                           .epgId = guideIdOf(channel),
                                           .catchupDays = 0,
                                           .sortIndex = sort++});
    }
  });
}

QList<EpgProgramme> GuideScene::programmesOf(const QString& guideId, const QDateTime& from,
                                             const QDateTime& to) const {
  for (const LineupChannel& channel : lineup()) {
    if (guideIdOf(channel) == guideId) {
      return roundOf(channel, {}, from, to);
    }
  }
  return {};
}

Channel GuideScene::channelOf(const Account& account, const QString& channelId) const {
  qint64 sort = 0;
  for (const LineupChannel& channel : lineup()) {
    if (QString::fromUtf16(channel.id) == channelId) {
      return {.accountId = account.id,
              .id = channelId,
              .name = QString::fromUtf16(channel.name),
              .number = channel.number,
              .categoryId = QString::fromUtf16(channel.categoryId),
              .epgId = guideIdOf(channel),
              .catchupDays = 0,
              .sortIndex = sort};
    }
    ++sort;
  }
  return {};
}

void GuideScene::writeGuide(const Account& account, const QDateTime& from, const QDateTime& to) {
  writeRows(stage_.providers(), [accountId = account.id, from, to](db::Writer& writer) {
    for (const LineupChannel& channel : lineup()) {
      for (const EpgProgramme& programme : roundOf(channel, accountId, from, to)) {
        writer.insertRow<db::EpgProgrammesTable>(programme);
      }
    }
  });
}

void GuideScene::serveGuide(const QDateTime& from, const QDateTime& to) {
  const int count = std::max(1, sources_);
  std::vector<QString> documents(count, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"_s);
  int turn = 0;
  for (const LineupChannel& channel : lineup()) {
    QString& document = documents[turn++ % count];
    document += u"<channel id=\""_s + guideIdOf(channel) + u"\"><display-name>"_s +
                escaped(QString::fromUtf16(channel.name)) + u"</display-name></channel>\n"_s;
    for (const EpgProgramme& programme : roundOf(channel, {}, from, to)) {
      document += u"<programme channel=\""_s + programme.channelId + u"\" start=\""_s +
                  xmltvTime(programme.start) + u"\" stop=\""_s + xmltvTime(programme.stop) +
                  u"\"><title>"_s + escaped(programme.title) + u"</title>"_s;
      if (programme.description) {
        document += u"<desc>"_s + escaped(*programme.description) + u"</desc>"_s;
      }
      document += u"<category>"_s + escaped(programme.category.value_or(QString())) +
                  u"</category></programme>\n"_s;
    }
  }
  for (int index = 0; index < count; ++index) {
    server.route(sourcePath(index), Response{.body = (documents[index] + u"</tv>\n"_s).toUtf8()});
  }
}

void GuideScene::failSource(int index) {
  server.route(sourcePath(index), Response{.status = 404});
}

void GuideScene::stallSource(int index) {
  server.route(sourcePath(index),
               Response{.body = "<tv/>", .interruption = Interruption::stallBeforeHeaders()});
}

namespace {

// A day and a half of guide around the stage's start, for the lineup of an active account.
Account guideWithProgrammes(ScreenStage& stage, GuideScene& scene) {
  const Account account = scene.addAccount(u"Living Room"_s);
  scene.addLineup(account);
  const QDateTime now = stage.time().clock().now();
  scene.writeGuide(account, now.addDays(-2), now.addDays(4));
  return account;
}

}  // namespace

QVariantMap prepareGuideScreen(ScreenStage& stage) {
  guideWithProgrammes(stage, GuideScene::prepare(stage));
  return {};
}

QVariantMap prepareEmptyGuide(ScreenStage& stage) {
  GuideScene& scene = GuideScene::prepare(stage);
  scene.addLineup(scene.addAccount(u"Living Room"_s));
  return {};
}

// The first of two sources is in, the second one's answer is held.
QVariantMap prepareUpdatingGuide(ScreenStage& stage) {
  GuideScene& scene = GuideScene::prepare(stage);
  const Account account = guideWithProgrammes(stage, scene);
  const QDateTime now = stage.time().clock().now();
  scene.serveGuide(now.addDays(-1), now.addDays(6));
  scene.stallSource(1);
  SyncController& sync = stage.providers().get(syncControllerProvider);
  runDetached(sync.refreshGuide(account.id), "guide refresh");
  waitUntil([&] {
    const std::optional<GuideRefreshProgress>& guide = sync.record(account.id).guide;
    return guide && guide->fraction >= 0.45;
  });
  return {};
}

namespace {

// Holds the database's reading connection busy from the moment it is made until it goes, so that
// every read waits: what a screen shows while its data is on the way.
class HeldReads : public QObject {
 public:
  explicit HeldReads(ZelvoDatabase& database) {
    runDetached(database.read(
                    [released = released_.get_future().share()](db::Reader&) { released.wait(); }),
                "held reads");
  }
  ~HeldReads() override { released_.set_value(); }

 private:
  std::promise<void> released_;
};

// Opens the details of News One's programme on air, once the screen is up: in the panel of a wide
// window, in the sheet of a narrow one.
class OpenDetails : public QObject {
 public:
  OpenDetails(ScreenStage& stage, const GuideScene& scene, const Account& account) {
    const QDateTime now = stage.time().clock().now();
    const GuideProgramme programme{
        .channel = scene.channelOf(account, u"news1"_s),
        .programme = scene.programmesOf(u"news1.tv"_s, now, now.addSecs(1)).constFirst()};
    opening_ = stage.providers().get(schedulerProvider).singleShot(400ms, [&stage, programme] {
      auto* model = stage.root()->property("model").value<GuideScreenViewModel*>();
      model->open(programme, stage.root()->property("wide").toBool());
    });
  }

 private:
  TimerHandle opening_;
};

}  // namespace

QVariantMap prepareLoadingGuide(ScreenStage& stage) {
  guideWithProgrammes(stage, GuideScene::prepare(stage));
  stage.make<HeldReads>(stage.providers().get(databaseProvider));
  return {};
}

QVariantMap prepareGuideDetails(ScreenStage& stage) {
  GuideScene& scene = GuideScene::prepare(stage);
  const Account account = guideWithProgrammes(stage, scene);
  stage.make<OpenDetails>(stage, scene, account);
  return {};
}

}  // namespace zelvo::testing
