#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QAbstractListModel>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QVariantList>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/frame_bench.h"
#include "bench/raw_reads.h"
#include "bench/sqlite_columns.h"
#include "core/async/observable.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/guide/grid/guide_block.h"
#include "features/guide/grid/guide_day.h"
#include "features/guide/grid/guide_metrics.h"
#include "features/guide/grid/guide_providers.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// The guide grid over 5,000 channels with a day of programmes each (150,000 a day; the grid
// reads those of the first 400 channels), in a 1280 × 800 window, under Xvfb:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/guide_grid_bench
//
// - Scrolling: each frame moves the strip 37 pixels sideways and the rows 23 pixels down (back to
//   the start past the end, over the rows that have programmes), against a grid of plain
//   rectangles with the same rows and the same blocks in the same places, moved the same way.
// - Switching the day: from setting another day to the first frame that draws its blocks, against
//   reading the same programmes (the first 400 channels' over the day's 24 hours) with SQLite's C
//   API from the same file. The two days take turns; as the guide reads the days next to the one
//   shown ahead, each switch finds its day read (the reading's own time is given apart), and
//   what remains is setting the day (the model's and the rows' work) and the frame, given apart
//   too with the time of a frame in which nothing changed. Frames are drawn as soon as they are
//   asked for (QT_QPA_UPDATE_IDLE_TIME=0 unless set): run with QT_QPA_UPDATE_IDLE_TIME=5 to see
//   the figures with X11's usual wait before each frame.

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

const QString kAccount = u"bench"_s;
constexpr int kChannels = 5'000;
constexpr int kScrollFrames = 600;
constexpr int kSwitches = 20;
constexpr double kStepX = 37;
constexpr double kStepY = 23;
// Programme lengths in minutes, taken in turn from a place that differs per channel: 48 on
// average, 30 a day.
const QList<int> kLengths{30, 45, 60, 30, 90, 15, 60, 45, 30, 75, 60, 30, 45, 20, 40};

QDateTime firstDay() {
  return QDate(2026, 12, 14).startOfDay();
}

// The programmes of one channel from the evening before the first day to the end of the second.
QList<EpgProgramme> channelProgrammes(int channel) {
  QList<EpgProgramme> programmes;
  const QString guideId = u"g%1"_s.arg(channel);
  QDateTime start = firstDay().addSecs(-60 * (10 + channel % 50));
  const QDateTime end = firstDay().addSecs(2 * kGuideDaySeconds);
  for (int slot = 0; start < end; ++slot) {
    const int minutes = kLengths[(channel * 7 + slot) % kLengths.size()];
    programmes.append(EpgProgramme{.accountId = kAccount,
                                   .channelId = guideId,
                                   .start = start,
                                   .stop = start.addSecs(minutes * 60),
                                   .title = u"Programme %1 of channel %2"_s.arg(slot).arg(channel),
                                   .description = u"What happens in it."_s});
    start = start.addSecs(minutes * 60);
  }
  return programmes;
}

Channel channelRow(int channel) {
  return Channel{.accountId = kAccount,
                 .id = u"c%1"_s.arg(channel),
                 .name = u"Channel %1"_s.arg(channel),
                 .number = channel + 1,
                 .categoryId = u"cat%1"_s.arg(channel % 20),
                 .epgId = u"g%1"_s.arg(channel),
                 .catchupDays = 0,
                 .sortIndex = channel};
}

// The plain grid's rows: each row's blocks on the first day, as {x, width} maps, placed as the
// guide places them; only the first 400 rows have any, as in the guide.
class PlainRows : public QAbstractListModel {
 public:
  explicit PlainRows(const QList<QList<EpgProgramme>>& programmes) {
    const GuideMetrics metrics = guideMetrics(true);
    for (int channel = 0; channel < kChannels; ++channel) {
      QVariantList blocks;
      if (channel < kGuideChannelLimit) {
        for (const GuideRowPlacement& placed :
             placeGuideRow(programmes[channel], firstDay(), metrics)) {
          blocks.append(
              QVariantMap{{u"x"_s, placed.placement.left}, {u"w"_s, placed.placement.width}});
        }
      }
      rows_.append(blocks);
    }
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(rows_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    return role == Qt::UserRole ? QVariant(rows_.at(index.row())) : QVariant();
  }
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "blocks"}}; }

 private:
  QList<QVariantList> rows_;
};

const QByteArray kGuidePage = R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  property date day
  color: "#08080B"
  GuideGridModel { id: guide; day: page.day; wide: true }
  GuideGrid { objectName: "grid"; anchors.fill: parent; model: guide }
}
)";

const QByteArray kPlainPage = R"(import QtQuick
Rectangle {
  color: "#08080B"
  Flickable {
    id: ruler
    objectName: "guideRuler"
    x: 210
    width: parent.width - 210
    height: 41
    contentWidth: 7200
    clip: true
  }
  ListView {
    objectName: "guideRows"
    y: 41
    width: parent.width
    height: parent.height - 41
    clip: true
    reuseItems: true
    model: plainRows
    delegate: Item {
      required property var blocks
      width: ListView.view.width
      height: 60
      Item {
        x: 210 - ruler.contentX
        width: 7200
        height: 60
        Repeater {
          model: blocks
          delegate: Rectangle {
            required property var modelData
            x: modelData.x
            y: 5
            width: modelData.w
            height: 50
            radius: 12
            color: "#15151B"
          }
        }
      }
      Rectangle { width: 210; height: 60; color: "#0B0B0F" }
    }
  }
}
)";

// The programmes of the first 400 channels over the first day, read as the floor reads them.
struct RawChannelProgramme {
  std::string channel;
  RawProgramme programme;
};

// The floor of a day's reading: one statement over the account's key, as the repository's.
std::vector<RawChannelProgramme> readDayRaw(const QString& file, const QDateTime& day) {
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(file.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    throw std::runtime_error("cannot open the database");
  }
  std::string placeholders;
  for (int channel = 0; channel < kGuideChannelLimit; ++channel) {
    placeholders += channel == 0 ? "?" : ",?";
  }
  const std::string sql =
      "SELECT channel_id, start, stop, title, description, category, image FROM epg_programmes "
      "WHERE account_id = ? AND channel_id IN (" +
      placeholders + ") AND +stop > ? AND start < ? ORDER BY channel_id, start";
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(database, sql.c_str(), int(sql.size()), &query, nullptr);
  const QByteArray account = kAccount.toUtf8();
  sqlite3_bind_text(query, 1, account.constData(), int(account.size()), SQLITE_STATIC);
  std::vector<QByteArray> ids;
  ids.reserve(kGuideChannelLimit);
  for (int channel = 0; channel < kGuideChannelLimit; ++channel) {
    ids.push_back(u"g%1"_s.arg(channel).toUtf8());
    sqlite3_bind_text(query, channel + 2, ids.back().constData(), int(ids.back().size()),
                      SQLITE_STATIC);
  }
  sqlite3_bind_int64(query, kGuideChannelLimit + 2, day.toSecsSinceEpoch());
  sqlite3_bind_int64(query, kGuideChannelLimit + 3, day.toSecsSinceEpoch() + kGuideDaySeconds);
  std::vector<RawChannelProgramme> rows;
  while (sqlite3_step(query) == SQLITE_ROW) {
    rows.push_back({.channel = *optionalText(query, 0),
                    .programme = {.start = sqlite3_column_int64(query, 1),
                                  .stop = sqlite3_column_int64(query, 2),
                                  .title = *optionalText(query, 3),
                                  .description = optionalText(query, 4),
                                  .category = optionalText(query, 5),
                                  .image = optionalText(query, 6)}});
  }
  sqlite3_finalize(query);
  sqlite3_close(database);
  return rows;
}

// How many blocks below `item` are shown.
int shownBlocksIn(const QQuickItem* item) {
  int count = item->objectName() == u"guideBlock"_s && item->isVisible() ? 1 : 0;
  for (const QQuickItem* child : item->childItems()) {
    count += shownBlocksIn(child);
  }
  return count;
}

// The guide's page over a database of the benchmark's channels and two days of programmes, with
// the plain grid of the first day beside it in a window of its own.
class GuideWorld {
 public:
  GuideWorld()
      : programmes_(makeProgrammes()),
        plainRows_(programmes_),
        guide_(kGuidePage, {1280, 800},
               [this](QQmlEngine&, Providers& providers) { prepare(providers); }),
        plain_(kPlainPage, {1280, 800}, [this](QQmlEngine& engine, Providers&) {
          engine.rootContext()->setContextProperty(u"plainRows"_s, &plainRows_);
        }) {
    showDay(firstDay());
  }

  QString databaseFile() const { return folder_.filePath(u"zelvo.sqlite"_s); }

  // Milliseconds from setting `day` to the first frame that draws its rows.
  double showDay(const QDateTime& day) {
    QQuickWindow& window = guide_.window();
    QQuickItem& grid = guide_.item(u"grid");
    bool rowsSynchronised = false;
    std::optional<Clock::time_point> shown;
    const QMetaObject::Connection sync =
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window,
                         [&] { rowsSynchronised = grid.property("showsRows").toBool(); });
    const QMetaObject::Connection swap =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
          if (rowsSynchronised && !shown) {
            shown = Clock::now();
          }
        });
    const Clock::time_point start = Clock::now();
    guide_.root().setProperty("day", day);
    lastSetMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    window.update();
    const bool drawn = testing::waitUntil([&] { return shown.has_value(); });
    QObject::disconnect(sync);
    QObject::disconnect(swap);
    if (!drawn) {
      throw std::runtime_error("the day's rows were never drawn");
    }
    guide_.awaitFrame();
    return std::chrono::duration<double, std::milli>(*shown - start).count();
  }

  // Milliseconds one frame of the guide takes when nothing in it has changed: what drawing the
  // window costs at all, the part of a switch that no work of ours can save.
  double redraw() {
    const Clock::time_point start = Clock::now();
    guide_.awaitFrame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  // Milliseconds the last showDay spent in setting the day (the model's and the rows' work up to
  // the frame), before the frame was drawn.
  double lastSetMs() const { return lastSetMs_; }

  // Milliseconds the guide repository takes to read the programmes of the first 400 channels over
  // `day`, awaited on this thread: the data layer's share of a switch.
  double readDay(const QDateTime& day) {
    QStringList guideIds;
    for (int channel = 0; channel < kGuideChannelLimit; ++channel) {
      guideIds.append(u"g%1"_s.arg(channel));
    }
    const Clock::time_point start = Clock::now();
    const GuideProgrammeMap map =
        testing::waitFor(guide_.providers()
                             .get(epgRepositoryProvider)
                             .programmes(kAccount, guideIds, day, day.addSecs(kGuideDaySeconds)));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  std::vector<double> scrollGuide() { return scroll(guide_); }
  std::vector<double> scrollPlain() { return scroll(plain_); }

  // How many blocks the guide's rows show.
  int shownBlocks() { return shownBlocksIn(guide_.window().contentItem()); }

 private:
  static QList<QList<EpgProgramme>> makeProgrammes() {
    QList<QList<EpgProgramme>> programmes;
    programmes.reserve(kChannels);
    for (int channel = 0; channel < kChannels; ++channel) {
      programmes.append(channelProgrammes(channel));
    }
    return programmes;
  }

  void prepare(Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    providers.override(activeAccountIdProvider,
                       std::make_shared<Observable<std::optional<QString>>>(kAccount));
    testing::waitFor(providers.get(databaseProvider).write([this](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = kAccount,
                                        .kind = AccountKind::xtream,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      for (int channel = 0; channel < kChannels; ++channel) {
        writer.insertRow<db::ChannelsTable>(channelRow(channel));
        for (const EpgProgramme& programme : programmes_[channel]) {
          writer.insertRow<db::EpgProgrammesTable>(programme);
        }
      }
    }));
  }

  // Moves the strip and the rows a step each frame, over the rows with programmes.
  static std::vector<double> scroll(BenchPage& page) {
    QQuickItem& ruler = page.item(u"guideRuler");
    QQuickItem& rows = page.item(u"guideRows");
    const double endX = ruler.property("contentWidth").toDouble() - ruler.width();
    const double endY = kGuideChannelLimit * 60.0 - rows.height();
    ruler.setProperty("contentX", 0);
    rows.setProperty("contentY", 0);
    page.awaitFrame();
    std::vector<double> frames;
    frames.reserve(kScrollFrames);
    double x = 0;
    double y = 0;
    for (int frame = 0; frame < kScrollFrames; ++frame) {
      x = x + kStepX > endX ? 0 : x + kStepX;
      y = y + kStepY > endY ? 0 : y + kStepY;
      const Clock::time_point start = Clock::now();
      ruler.setProperty("contentX", x);
      rows.setProperty("contentY", y);
      page.awaitFrame();
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return frames;
  }

  QTemporaryDir folder_;
  double lastSetMs_ = 0;
  QList<QList<EpgProgramme>> programmes_;
  PlainRows plainRows_;
  BenchPage guide_;
  BenchPage plain_;
};

GuideWorld& world() {
  // A day switch is weighed against a query, which waits for no frame: the frame is asked for at
  // once, without the 5 ms that Qt's X11 windows otherwise wait before drawing when the display
  // does not pace them.
  if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  }
  ensureGuiApplication();
  static GuideWorld made;
  return made;
}

void BM_GuideScrollAgainstRectangles(benchmark::State& state) {
  GuideWorld& guide = world();
  std::vector<double> guideFrames;
  std::vector<double> plainFrames;
  for (auto _ : state) {
    guideFrames = guide.scrollGuide();
    plainFrames = guide.scrollPlain();
    state.SetIterationTime(median(guideFrames) / 1000);
  }
  state.counters["guide_median_ms"] = median(guideFrames);
  state.counters["guide_p95_ms"] = percentile(guideFrames, 0.95);
  state.counters["rectangles_median_ms"] = median(plainFrames);
  state.counters["rectangles_p95_ms"] = percentile(plainFrames, 0.95);
  state.counters["median_vs_rectangles"] = median(guideFrames) / median(plainFrames);
  state.counters["blocks_shown"] = guide.shownBlocks();
}
BENCHMARK(BM_GuideScrollAgainstRectangles)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_DaySwitchAgainstRawQuery(benchmark::State& state) {
  GuideWorld& guide = world();
  std::vector<double> switches;
  std::vector<double> raw;
  std::vector<double> repository;
  std::vector<double> settings;
  std::vector<double> redraws;
  size_t rawRows = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < kSwitches; ++turn) {
      const QDateTime day = firstDay().addDays(turn % 2 == 0 ? 1 : 0);
      switches.push_back(guide.showDay(day));
      settings.push_back(guide.lastSetMs());
      redraws.push_back(guide.redraw());
      const Clock::time_point start = Clock::now();
      rawRows = readDayRaw(guide.databaseFile(), day).size();
      raw.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      repository.push_back(guide.readDay(day));
    }
    state.SetIterationTime(median(switches) / 1000);
  }
  state.counters["switch_median_ms"] = median(switches);
  state.counters["switch_max_ms"] = percentile(switches, 1);
  state.counters["raw_query_median_ms"] = median(raw);
  state.counters["switch_vs_raw_query"] = median(switches) / median(raw);
  state.counters["repository_read_median_ms"] = median(repository);
  state.counters["setting_day_median_ms"] = median(settings);
  state.counters["unchanged_frame_median_ms"] = median(redraws);
  state.counters["raw_rows"] = double(rawRows);
}
BENCHMARK(BM_DaySwitchAgainstRawQuery)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
