#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/raw_reads.h"
#include "bench/raw_sqlite.h"
#include "data/core/http_client.h"
#include "data/credentials/credential_store.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/repositories/epg_repository.h"
#include "data/sources/epg/xmltv_parser.h"
#include "data/sources/playlist/playlist_loader.h"
#include "support/http_test_server.h"
#include "support/time/manual_clock.h"
#include "support/wait_for.h"

// The guide refresh of a 2,000-channel, 7-day guide served from the loopback server, and the
// now-and-next and coverage queries over 1.2 million programmes, each against its floor on
// SQLite's C API in the same run.
//
// The guide comes from the benchmark data folder named by ZELVO_BENCH_DATA, made by
//   python3 ../shared/bench-data/gen_data.py --out DIR

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using SteadyClock = std::chrono::steady_clock;

const QString kAccount = u"bench"_s;
const QString kGuideName = u"guide_2000ch_7d.xml.gz"_s;
// The guide runs from 14 December 2026, 00:00 +0100, for seven days: a refresh at 11:00 UTC that
// day keeps [now - 12 h, now + 7 d], all of it.
const QDateTime kRefreshedAt(QDate(2026, 12, 14), QTime(11, 0), Qt::UTC);
// The child process that measures the peak memory of one refresh finds the parent's server here.
constexpr const char* kChildGuideAddress = "ZELVO_GUIDE_BENCH_ADDRESS";

void check(sqlite3* database, int result) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
}

// The benchmark guide, or none (with the reason given to `state`) when the data is missing.
std::optional<QString> guideFile(benchmark::State& state) {
  const QString folder = qEnvironmentVariable("ZELVO_BENCH_DATA");
  const QString path = QDir(folder).filePath(kGuideName);
  if (folder.isEmpty() || !QFileInfo::exists(path)) {
    state.SkipWithError(
        "no benchmark guide: set ZELVO_BENCH_DATA to a folder made by "
        "`python3 ../shared/bench-data/gen_data.py --out DIR` (it holds guide_2000ch_7d.xml.gz)");
    return std::nullopt;
  }
  return path;
}

// The guide's channel ids, read with our reader without keeping any programme.
QSet<QString> guideChannelIds(const QString& path) {
  const XmltvResult channelsOnly =
      XmltvParser::parseFile(path, {.channelIds = QSet<QString>{}, .from = {}, .to = {}});
  QSet<QString> ids;
  for (const XmltvChannel& channel : channelsOnly.channels) {
    ids.insert(channel.id);
  }
  return ids;
}

// The filter a refresh at kRefreshedAt reads the guide with.
XmltvFilter refreshFilter(QSet<QString> channelIds) {
  return {.channelIds = std::move(channelIds),
          .from = kRefreshedAt.addSecs(-EpgRepository::kWindowBeforeSeconds),
          .to = kRefreshedAt.addSecs(EpgRepository::kWindowAfterSeconds),
          .descriptionLimit = 600};
}

// A database file in a folder of its own with the benchmark account, made by the program's
// database layer.
class BenchDatabase {
 public:
  BenchDatabase() : database_(std::make_shared<ZelvoDatabase>(filePath(), folder_.path())) {
    ensureApplication();
    testing::waitFor(database_->write([](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = u"Bench"_s,
                                        .kind = AccountKind::m3u,
                                        .createdAt = kRefreshedAt});
    }));
  }

  QString filePath() const { return folder_.filePath(u"zelvo.sqlite"_s); }
  qint64 logBytes() const { return QFileInfo(filePath() + u"-wal"_s).size(); }
  const std::shared_ptr<ZelvoDatabase>& database() const { return database_; }
  QString folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  std::shared_ptr<ZelvoDatabase> database_;
};

// One account whose channels carry the guide's ids and whose guide address is `address`, with
// the guide repository over it as the program wires it.
class RefreshWorld {
 public:
  RefreshWorld(const QString& address, const QSet<QString>& channelIds) {
    QList<ChannelsCompanion> channels;
    for (const QString& id : channelIds) {
      channels.append({.accountId = kAccount,
                       .id = u"stream-"_s + id,
                       .name = id,
                       .epgId = id,
                       .streamUrl = u"http://line.example-panel.net/"_s + id + u".ts"_s,
                       .sortIndex = channels.size()});
    }
    testing::waitFor(files_.database()->write(
        [&](db::Writer& writer) { writer.insertAll<db::ChannelsTable>(channels); }));
    testing::waitFor(credentials_->save(
        kAccount, PlaylistCredentials(u"http://line.example-panel.net/p.m3u"_s, {}, address)));
  }

  // Runs one refresh to its end; throws when it failed.
  double refresh() {
    const std::optional<Account> account =
        testing::waitFor(files_.database()->read([](db::Reader& reader) {
          return reader.selectOne<db::AccountsTable>("WHERE id = ?", {kAccount});
        }));
    const auto start = SteadyClock::now();
    JobStream<GuideRefreshProgress> stream = repository_.refresh(*account);
    bool done = false;
    std::optional<ZelvoFailure> failure;
    QObject context;
    stream.listen(&context, {.onEvent = [](const GuideRefreshProgress&) {},
                             .onError = [&](const ZelvoFailure& error) { failure = error; },
                             .onDone = [&] { done = true; }});
    while (!done && !failure) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    const double elapsed = millisecondsSince(start);
    if (failure) {
      throw std::runtime_error("the guide refresh failed: " + failure->toString().toStdString());
    }
    return elapsed;
  }

  qint64 logBytes() const { return files_.logBytes(); }

  qint64 storedProgrammes() const {
    return testing::waitFor(files_.database()->read([](db::Reader& reader) {
      return reader.queryInt("SELECT COUNT(*) FROM epg_programmes WHERE account_id = ?",
                             {kAccount});
    }));
  }

 private:
  BenchDatabase files_;
  QTemporaryDir downloads_;
  std::shared_ptr<CredentialStore> credentials_ =
      std::make_shared<CredentialStore>(std::make_shared<MemorySecretStore>());
  EpgRepository repository_{files_.database(), std::make_shared<HttpClient>(), credentials_,
                            downloads_.path(), std::make_shared<ManualClock>(kRefreshedAt)};
};

void bindText(sqlite3_stmt* statement, int index, const Utf8Text& text) {
  if (text.isNull()) {
    sqlite3_bind_null(statement, index);
  } else {
    const std::string_view bytes = text.utf8();
    sqlite3_bind_text(statement, index, bytes.data(), int(bytes.size()), SQLITE_STATIC);
  }
}

// The floor of the guide write: the account's programmes replaced with one prepared insert in one
// transaction, the earlier of equal keys kept, on a connection of its own.
void writeGuideRaw(const QString& path, const QList<GuideEntry>& programmes) {
  sqlite3* database = nullptr;
  check(database,
        sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE, nullptr));
  check(database, sqlite3_exec(database, "PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON",
                               nullptr, nullptr, nullptr));
  check(database, sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
  const QByteArray account = kAccount.toUtf8();
  sqlite3_stmt* remove = nullptr;
  check(database, sqlite3_prepare_v2(database, "DELETE FROM epg_programmes WHERE account_id = ?",
                                     -1, &remove, nullptr));
  sqlite3_bind_text(remove, 1, account.constData(), int(account.size()), SQLITE_STATIC);
  check(database, sqlite3_step(remove));
  sqlite3_finalize(remove);
  sqlite3_stmt* insert = nullptr;
  check(database,
        sqlite3_prepare_v2(database,
                           "INSERT OR IGNORE INTO epg_programmes (account_id, channel_id, start, "
                           "stop, title, description, category, image) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr));
  for (const GuideEntry& entry : programmes) {
    sqlite3_bind_text(insert, 1, account.constData(), int(account.size()), SQLITE_STATIC);
    bindText(insert, 2, entry.channelId);
    sqlite3_bind_int64(insert, 3, entry.start.toSecsSinceEpoch());
    sqlite3_bind_int64(insert, 4, entry.stop.toSecsSinceEpoch());
    bindText(insert, 5, entry.title);
    bindText(insert, 6, entry.desc);
    bindText(insert, 7, entry.category);
    bindText(insert, 8, entry.image);
    check(database, sqlite3_step(insert));
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  check(database, sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr));
  sqlite3_close(database);
}

// Serves the guide file at /guide.xml.gz; false, with the benchmark skipped, when it cannot be
// read.
bool serveGuide(testing::HttpTestServer& server, const QString& path, benchmark::State& state) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    state.SkipWithError("the benchmark guide cannot be read");
    return false;
  }
  server.route(u"/guide.xml.gz"_s, testing::Response{.body = file.readAll()});
  return true;
}

// The refresh through EpgRepository against the floor: the same file parsed by our reader and
// written with the C API. `download_ms` is the floor's fetch of the same guide from the same
// server with our client, given apart because the floor as defined leaves it out.
void BM_GuideRefresh(benchmark::State& state) {
  ensureApplication();
  const std::optional<QString> path = guideFile(state);
  if (!path) {
    return;
  }
  testing::HttpTestServer server;
  if (!serveGuide(server, *path, state)) {
    return;
  }
  const QString address = server.url(u"/guide.xml.gz"_s).toString();
  const QSet<QString> channelIds = guideChannelIds(*path);
  const XmltvFilter filter = refreshFilter(channelIds);

  RefreshWorld layer(address, channelIds);
  BenchDatabase floorFiles;
  QTemporaryDir downloads;
  HttpClient client;
  qint64 largestLog = 0;
  qint64 programmes = 0;
  double downloadTotal = 0;
  int downloadCount = 0;
  compareWithFloor(
      state,
      [&] {
        const double elapsed = layer.refresh();
        largestLog = std::max(largestLog, layer.logBytes());
        return elapsed;
      },
      [&] {
        const QString copy = downloads.filePath(u"guide.xml"_s);
        const auto fetchStart = SteadyClock::now();
        testing::waitFor(PlaylistLoader(client).downloadToFile(address, copy, {}));
        downloadTotal += millisecondsSince(fetchStart);
        ++downloadCount;
        const auto start = SteadyClock::now();
        const XmltvResult guide = XmltvParser::parseFile(copy, filter);
        writeGuideRaw(floorFiles.filePath(), guide.programmes);
        const double elapsed = millisecondsSince(start);
        programmes = guide.programmes.size();
        QFile::remove(copy);
        return elapsed;
      });
  if (layer.storedProgrammes() != programmes) {
    state.SkipWithError("the refresh stored another number of programmes than the floor");
    return;
  }
  state.counters["programmes"] = double(programmes);
  state.counters["download_ms"] = downloadTotal / downloadCount;
  state.counters["wal_mb_after"] = double(largestLog) / (1024.0 * 1024.0);
}
BENCHMARK(BM_GuideRefresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One refresh and nothing else, run by BM_GuideRefreshPeakMemory in a process of its own.
void BM_GuideRefreshAlone(benchmark::State& state) {
  const QString address = qEnvironmentVariable(kChildGuideAddress);
  if (address.isEmpty()) {
    state.SkipWithError("runs only in the process that BM_GuideRefreshPeakMemory starts");
    return;
  }
  ensureApplication();
  const std::optional<QString> path = guideFile(state);
  if (!path) {
    return;
  }
  RefreshWorld world(address, guideChannelIds(*path));
  const double setupPeak = peakResidentMegabytes();
  for (auto _ : state) {
    world.refresh();
  }
  state.counters["setup_peak_rss_mb"] = setupPeak;
  state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(BM_GuideRefreshAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peak resident memory of a process that sets up the account and runs one refresh, the
// guide served from this process; `setup_peak_rss_mb` is its peak before the refresh.
void BM_GuideRefreshPeakMemory(benchmark::State& state) {
  ensureApplication();
  const std::optional<QString> path = guideFile(state);
  if (!path) {
    return;
  }
  testing::HttpTestServer server;
  if (!serveGuide(server, *path, state)) {
    return;
  }
  for (auto _ : state) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildGuideAddress),
                       server.url(u"/guide.xml.gz"_s).toString());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--benchmark_filter=^BM_GuideRefreshAlone/"_s, u"--benchmark_format=json"_s});
    loop.exec();
    const QJsonArray runs =
        QJsonDocument::fromJson(child.readAllStandardOutput()).object()[u"benchmarks"_s].toArray();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || runs.size() != 1 ||
        runs[0][u"error_occurred"_s].toBool()) {
      state.SkipWithError("the refresh process failed");
      return;
    }
    state.counters["peak_rss_mb"] = runs[0][u"peak_rss_mb"_s].toDouble();
    state.counters["setup_peak_rss_mb"] = runs[0][u"setup_peak_rss_mb"_s].toDouble();
  }
}
BENCHMARK(BM_GuideRefreshPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// 1.2 million programmes: the benchmark guide of 2,500 channels, then again under other channel
// ids, 6,000 channels in all.
constexpr int kQueryChannels = 6'000;
constexpr int kLookedAtChannels = 600;
// Three days into the programmes of makeProgrammes.
const QDateTime kLookedAt = QDateTime::fromSecsSinceEpoch(1'718'000'000 + 3 * 86'400, Qt::UTC);

QString copiedChannelId(const QString& channelId, int copy) {
  return copy == 0 ? channelId : channelId + u'.' + QString::number(copy);
}

class QueryWorld {
 public:
  QueryWorld() {
    const QList<EpgProgrammesCompanion> programmes =
        programmeCompanions(kAccount, makeProgrammes());
    int channels = 0;
    for (int copy = 0; channels < kQueryChannels; ++copy) {
      QList<EpgProgrammesCompanion> rows;
      for (const EpgProgrammesCompanion& programme : programmes) {
        if (rows.size() % kProgrammesPerChannel == 0) {
          if (channels == kQueryChannels) {
            break;
          }
          ++channels;
        }
        EpgProgrammesCompanion copied = programme;
        copied.channelId = copiedChannelId(programme.channelId.value(), copy);
        rows.append(std::move(copied));
      }
      testing::waitFor(files_.database()->write(
          [&](db::Writer& writer) { writer.insertAll<db::EpgProgrammesTable>(rows); }));
    }
    for (int index = 0; index < kLookedAtChannels; ++index) {
      const int channel = index * (kQueryChannels / kLookedAtChannels);
      looked_.append(
          copiedChannelId(u"channel"_s + QString::number(channel % kGuideChannelCount) + u".uk"_s,
                          channel / kGuideChannelCount));
    }
    raw_ = std::make_unique<RawDatabase>(files_.filePath());
  }

  EpgRepository& repository() { return repository_; }
  const QStringList& lookedAt() const { return looked_; }
  const RawDatabase& raw() const { return *raw_; }

 private:
  StatementRecording recording_;
  BenchDatabase files_;
  QStringList looked_;
  std::unique_ptr<RawDatabase> raw_;
  EpgRepository repository_{
      files_.database(), std::make_shared<HttpClient>(),
      std::make_shared<CredentialStore>(std::make_shared<MemorySecretStore>()), files_.folder(),
      std::make_shared<ManualClock>(kLookedAt)};
};

QueryWorld& queryWorld() {
  static QueryWorld world;
  return world;
}

void BM_NowNextOf600Channels(benchmark::State& state) {
  QueryWorld& world = queryWorld();
  qsizetype found = 0;
  size_t foundRaw = 0;
  compareWithFloor(
      state,
      [&] {
        const auto start = SteadyClock::now();
        const QHash<QString, NowNext> result =
            testing::waitFor(world.repository().nowNext(kAccount, world.lookedAt(), kLookedAt));
        const double elapsed = millisecondsSince(start);
        found = result.size();
        return elapsed;
      },
      [&] {
        const auto start = SteadyClock::now();
        const auto result =
            nowNextRaw(world.raw(), kAccount, world.lookedAt(), kLookedAt.toSecsSinceEpoch());
        const double elapsed = millisecondsSince(start);
        foundRaw = result.size();
        return elapsed;
      });
  if (size_t(found) != foundRaw || found != kLookedAtChannels) {
    state.SkipWithError("nowNext and its floor found programmes for other channels");
  }
}
BENCHMARK(BM_NowNextOf600Channels)->Unit(benchmark::kMillisecond)->UseManualTime();

struct RawCoverage {
  bool found = false;
  qint64 start = 0;
  qint64 stop = 0;
};

// The floor of coverage, by hand: the guide's channels stepped through in the primary key's
// order, one seek each, whose first entry is the channel's earliest programme; and the last
// entry of the index by stop.
constexpr const char* kNextChannelFloor =
    "SELECT channel_id, start FROM epg_programmes WHERE account_id = ? AND channel_id > ? "
    "ORDER BY channel_id, start LIMIT 1";
constexpr const char* kLatestStopFloor =
    "SELECT stop FROM epg_programmes INDEXED BY epg_by_stop WHERE account_id = ? "
    "ORDER BY stop DESC LIMIT 1";

RawCoverage coverageRaw(const RawDatabase& database) {
  RawStatement latest(database, kLatestStopFloor);
  latest.bind(1, kAccount);
  if (!latest.step()) {
    return {};
  }
  RawCoverage span{.found = true, .start = 0, .stop = latest.integer(0)};
  RawStatement next(database, kNextChannelFloor);
  QString channel;
  bool first = true;
  for (;;) {
    next.bind(1, kAccount).bind(2, channel);
    if (!next.step()) {
      break;
    }
    channel = next.text(0);
    span.start = first ? next.integer(1) : std::min(span.start, next.integer(1));
    first = false;
    next.reset();
  }
  return span;
}

void BM_Coverage(benchmark::State& state) {
  QueryWorld& world = queryWorld();
  std::optional<GuideCoverage> span;
  RawCoverage spanRaw;
  compareWithFloor(
      state,
      [&] {
        const auto start = SteadyClock::now();
        span = testing::waitFor(world.repository().coverage(kAccount));
        return millisecondsSince(start);
      },
      [&] {
        const auto start = SteadyClock::now();
        spanRaw = coverageRaw(world.raw());
        return millisecondsSince(start);
      });
  if (!span || !spanRaw.found || span->start.toSecsSinceEpoch() != spanRaw.start ||
      span->stop.toSecsSinceEpoch() != spanRaw.stop) {
    state.SkipWithError("coverage and its floor differ");
  }
  printPlans(world.raw(), "The guide's coverage", "SELECT (SELECT MIN(", kNextChannelFloor);
  printPlan(
      std::string("The guide's coverage, the floor's other statement:\n  ") + kLatestStopFloor,
      world.raw().plan(kLatestStopFloor));
}
BENCHMARK(BM_Coverage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace zelvo
