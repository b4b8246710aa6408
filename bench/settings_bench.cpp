#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
#include "bench/stall_probe.h"
#include "core/async/detached_task.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/settings/settings_view_model.h"
#include "qcoro/qcorotimer.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/container_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// The settings screen, under Xvfb with two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/settings_bench
//
// - A search keystroke: from the key reaching the settings search field to the first frame that
//   shows the rows left, against the same keystroke in a field over a plain column of list rows
//   (icon and title) of the same titles, filtered the same way.
// - Clearing the cache of a database of about 600 MB (the account's 200,000 channels and about 1.4
//   million programmes; made once and kept in the build folder): the frame times of the UI thread
//   while an animation runs during the clear against the same frames before it, the longest stall
//   of the UI thread, the slowest read of the channel list meanwhile, and the disk the database
//   takes afterwards against its compacted file.

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKeystrokes = 20;
constexpr int kIdleFrames = 120;
constexpr qint64 kTargetBytes = 600LL * 1000 * 1000;
constexpr std::chrono::milliseconds kReadPause{250};
const QString kAccount = u"account"_s;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// The settings screen, or a plain column of list rows with its row titles behind a text field,
// and a square that turns for ever, so that every frame has something to draw.
const QByteArray kPage = R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  property bool settingsOpen: true
  property string plainQuery
  readonly property var titles: [L10n.language, L10n.settingsStartScreen, L10n.autoPlayNextEpisode,
    L10n.preferredPlayer, L10n.settingsHardwareDecoding, L10n.audioLanguage, L10n.subtitleSettings,
    L10n.settingsDefaultQuality, L10n.settingsTheme, L10n.epgSources, L10n.epgRefresh,
    L10n.guideTimeShift, L10n.settingsAutoUpdatePlaylist, L10n.parentalControls,
    L10n.manageIptvAccounts, L10n.cache, L10n.version, L10n.legalNotice]
  color: "#08080B"
  Loader {
    id: screen
    anchors.fill: parent
    active: page.settingsOpen
    sourceComponent: SettingsScreen { objectName: "settingsScreen" }
  }
  Column {
    visible: !page.settingsOpen
    width: 640
    TextInput {
      objectName: "plainField"
      width: parent.width
      height: 48
      color: "white"
      onTextChanged: page.plainQuery = text
    }
    Repeater {
      objectName: "plainRows"
      model: page.titles.filter(title => title.toLowerCase().includes(page.plainQuery.trim().toLowerCase()))
      ZvListRow {
        required property string modelData
        width: 640
        icon: ZvIcons.info
        title: modelData
      }
    }
  }
  Rectangle {
    width: 24
    height: 24
    color: "#FF7A3D"
    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
  }
  ZvOverlayLayer {
    anchors.fill: parent
    backdrop: screen
  }
}
)";

void check(sqlite3* database, int code) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
}

// The cached database of about 600 MB, made when missing: the account and its catalogue through
// the database, then the programmes with one prepared insert.
QString largeDatabase() {
  // Beside the benchmark, inside the build folder.
  const QString folder = QCoreApplication::applicationDirPath() + u"/bench-data"_s;
  const QString path = folder + u"/settings_600mb.sqlite"_s;
  if (QFileInfo(path).size() >= kTargetBytes) {
    return path;
  }
  QDir().mkpath(folder);
  QFile::remove(path);
  const QString making = path + u".making"_s;
  QFile::remove(making);
  {
    ZelvoDatabase database(making, folder);
    const QList<ChannelsCompanion> channels = channelCompanions(kAccount, makeChannels());
    testing::waitFor(
        database.write([&](db::Writer& writer) { writeCatalog(writer, kAccount, channels); }));
    testing::waitFor(database.close());
  }
  sqlite3* database = nullptr;
  check(database,
        sqlite3_open_v2(making.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE, nullptr));
  check(database, sqlite3_exec(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF",
                               nullptr, nullptr, nullptr));
  sqlite3_stmt* insert = nullptr;
  check(database,
        sqlite3_prepare_v2(database,
                           "INSERT INTO epg_programmes (account_id, channel_id, start, stop, "
                           "title, description, category, image) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr));
  const QByteArray account = kAccount.toUtf8();
  const QByteArray description =
      "A look at the day's main stories from home and abroad, with reports from our "
      "correspondents, interviews with the people behind the news, the business headlines, a "
      "round-up of the sport and the weather for the days ahead, presented live from the studio "
      "with the evening team.";
  const qint64 firstStart = 1'780'000'000;
  qint64 row = 0;
  while (QFileInfo(making).size() + QFileInfo(making + u"-wal"_s).size() < kTargetBytes) {
    check(database, sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr));
    for (int index = 0; index < 100'000; ++index, ++row) {
      const QByteArray channel = "guide" + QByteArray::number(row % 7000) + ".tv";
      const QByteArray title = "Programme " + QByteArray::number(row);
      const qint64 start = firstStart + (row / 7000) * 1800;
      sqlite3_bind_text(insert, 1, account.constData(), int(account.size()), SQLITE_STATIC);
      sqlite3_bind_text(insert, 2, channel.constData(), int(channel.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert, 3, start);
      sqlite3_bind_int64(insert, 4, start + 1800);
      sqlite3_bind_text(insert, 5, title.constData(), int(title.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 6, description.constData(), int(description.size()), SQLITE_STATIC);
      sqlite3_bind_text(insert, 7, "News", 4, SQLITE_STATIC);
      sqlite3_bind_null(insert, 8);
      check(database, sqlite3_step(insert));
      sqlite3_reset(insert);
    }
    check(database, sqlite3_exec(database, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE)", nullptr,
                                 nullptr, nullptr));
  }
  sqlite3_finalize(insert);
  check(database, sqlite3_exec(database, "UPDATE accounts SET guide_updated_at = 1780000000",
                               nullptr, nullptr, nullptr));
  sqlite3_close(database);
  QFile::rename(making, path);
  return path;
}

qint64 bytesOnDisk(const QString& path) {
  return QFileInfo(path).size() + QFileInfo(path + u"-wal"_s).size() +
         QFileInfo(path + u"-shm"_s).size();
}

// A page over its own support folder; `database`, when given, is copied there first.
class SettingsWorld {
 public:
  explicit SettingsWorld(const QString& database = {})
      : page_(kPage, {1280, 800}, [this, database](QQmlEngine&, Providers& providers) {
          prepare(providers, database);
        }) {}

  QString databasePath() const { return folder_.filePath(u"zelvo.sqlite"_s); }
  BenchPage& page() { return page_; }
  SettingsViewModel& model() { return *page_.root().findChild<SettingsViewModel*>(); }

  void typeKey(Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&page_.window(), &press);
    QCoreApplication::sendEvent(&page_.window(), &release);
  }

  // Milliseconds from the key "p" to the first frame showing what it leaves, then back.
  double keystroke(const std::function<bool()>& filtered, const std::function<bool()>& whole) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown =
        page_.presentedOnce([this] { typeKey(Qt::Key_P, u"p"_s); }, filtered);
    page_.presentedOnce([this] { typeKey(Qt::Key_Backspace, {}); }, whole);
    page_.awaitFrame();
    return millisecondsSince(start, shown);
  }

  // The milliseconds of `count` frames, one after another.
  std::vector<double> frames(int count) {
    std::vector<double> times;
    for (int frame = 0; frame < count; ++frame) {
      const Clock::time_point start = Clock::now();
      page_.awaitFrame();
      times.push_back(millisecondsSince(start, Clock::now()));
    }
    return times;
  }

 private:
  void prepare(Providers& providers, const QString& database) {
    if (!database.isEmpty() && !QFile::copy(database, databasePath())) {
      throw std::runtime_error("the benchmark database cannot be copied");
    }
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(secretStoreProvider,
                       std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    if (database.isEmpty()) {
      testing::addPlaylistAccount(providers, kAccount);
    }
    testing::activateAccount(providers, kAccount);
  }

  QTemporaryDir folder_;
  BenchPage page_;
};

// Reads the account's channel list again 250 ms after each read ends, and keeps the slowest.
class ListReader {
 public:
  explicit ListReader(ZelvoDatabase& database) : database_(database) {}

  void start() {
    reading_ = true;
    runDetached(readWhileAsked(), "channel list reads");
  }
  // Stops after the read under way, and waits for it.
  void stop() {
    reading_ = false;
    testing::waitUntil([this] { return !running_; });
  }
  double slowest() const { return slowest_; }
  int reads() const { return reads_; }

 private:
  QCoro::Task<> readWhileAsked() {
    running_ = true;
    while (reading_) {
      const Clock::time_point start = Clock::now();
      auto read = database_.read([](db::Reader& reader) {
        return reader.queryInt("SELECT COUNT(name) FROM channels WHERE account_id = 'account'");
      });
      co_await read;
      slowest_ = std::max(slowest_, millisecondsSince(start, Clock::now()));
      ++reads_;
      // As a screen reads its list: now and then, not back to back.
      auto pause = QCoro::sleepFor(kReadPause);
      co_await pause;
    }
    running_ = false;
  }

  ZelvoDatabase& database_;
  bool reading_ = false;
  bool running_ = false;
  double slowest_ = 0;
  int reads_ = 0;
};

void BM_SettingsSearch(benchmark::State& state) {
  ensureGuiApplication();
  SettingsWorld world;
  BenchPage& page = world.page();
  QQuickItem& root = page.root();
  std::vector<double> settings;
  std::vector<double> plain;
  for (auto _ : state) {
    const auto openSettings = [&] {
      root.setProperty("settingsOpen", true);
      page.awaitFrame();
      world.model().search()->open();
      page.awaitFrame();
      page.awaitFrame();
      root.findChild<QQuickItem*>(u"settingsSearchField"_s)
          ->findChild<QQuickItem*>(u"searchInput"_s)
          ->forceActiveFocus();
    };
    const auto openPlain = [&] {
      root.setProperty("settingsOpen", false);
      page.awaitFrame();
      root.findChild<QQuickItem*>(u"plainField"_s)->forceActiveFocus();
    };
    const qsizetype allEntries = 18;
    alternate(
        kKeystrokes,
        [&] {
          openSettings();
          settings.push_back(world.keystroke(
              [&] { return world.model().search()->shownEntries().size() < allEntries; },
              [&] { return world.model().search()->shownEntries().size() == allEntries; }));
        },
        [&] {
          openPlain();
          QQuickItem* rows = root.findChild<QQuickItem*>(u"plainRows"_s);
          plain.push_back(world.keystroke([&] { return rows->property("count").toInt() < 18; },
                                          [&] { return rows->property("count").toInt() == 18; }));
        });
    state.SetIterationTime(median(settings) / 1000);
  }
  state.counters["keystroke_median_ms"] = median(settings);
  state.counters["plain_median_ms"] = median(plain);
  state.counters["keystroke_vs_plain"] = median(settings) / median(plain);
}
BENCHMARK(BM_SettingsSearch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClearCache(benchmark::State& state) {
  ensureGuiApplication();
  const QString database = largeDatabase();
  for (auto _ : state) {
    SettingsWorld world(database);
    BenchPage& page = world.page();
    const qint64 before = bytesOnDisk(world.databasePath());
    if (!testing::waitUntil([&] { return world.model().storage()->known(); })) {
      throw std::runtime_error("the storage was never measured");
    }
    const std::vector<double> idle = world.frames(kIdleFrames);

    // The channel list, read again and again while the clear runs.
    ListReader lists(page.providers().get(databaseProvider));

    SnackHost& snacks = page.providers().get(snackHostProvider);
    world.model().storage()->clearCache();
    QQuickItem* confirm = nullptr;
    for (int frame = 0; confirm == nullptr; ++frame) {
      if (frame == 600) {
        throw std::runtime_error("the clearing question never showed");
      }
      page.awaitFrame();
      confirm = shownItem(page.window().contentItem(), u"clearCacheConfirm"_s);
    }
    StallProbe probe;
    probe.start();
    const Clock::time_point start = Clock::now();
    lists.start();
    QMetaObject::invokeMethod(confirm, "tap");
    std::vector<double> during;
    while (snacks.current() == nullptr) {
      const Clock::time_point frameStart = Clock::now();
      page.awaitFrame();
      during.push_back(millisecondsSince(frameStart, Clock::now()));
    }
    const double clearing = millisecondsSince(start, Clock::now());
    const StallProbe::Stalls stalls = probe.stop();
    lists.stop();
    const qint64 after = bytesOnDisk(world.databasePath());
    const qint64 compacted = QFileInfo(world.databasePath()).size();
    state.SetIterationTime(clearing / 1000);
    state.counters["before_mb"] = double(before) / 1e6;
    state.counters["clear_ms"] = clearing;
    state.counters["idle_frame_median_ms"] = median(idle);
    state.counters["clear_frame_median_ms"] = median(during);
    state.counters["clear_frame_p95_ms"] = percentile(during, 0.95);
    state.counters["frames_vs_idle"] = median(during) / median(idle);
    state.counters["longest_stall_ms"] = stalls.longest;
    state.counters["longest_busy_ms"] = stalls.longestBusy;
    state.counters["slowest_list_read_ms"] = lists.slowest();
    state.counters["list_reads"] = lists.reads();
    state.counters["after_kb"] = double(after) / 1e3;
    state.counters["compacted_kb"] = double(compacted) / 1e3;
    state.counters["disk_vs_compacted"] = double(after) / double(compacted);
  }
}
BENCHMARK(BM_ClearCache)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
