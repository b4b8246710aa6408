#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/stall_probe.h"
#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/common/live/live_providers.h"
#include "features/live/live_screen_view_model.h"
#include "features/player/channels/channel_panel_model.h"
#include "support/container_data.h"
#include "support/wait_for.h"

// A catalogue sync of 200,000 live channels while the screens watch what it changes: the live TV
// screen on all channels (with its categories, which read "__locked" too) and the player's channel
// panel over all channels, both view-models as the program makes them. Measured with the
// program's own clock and scheduler: the UI thread's longest stall (the largest gap between two
// turns of a 1 ms probe timer) and the most it worked within one gap (the rest of a gap it waited
// for a processor that others held, which on a busy machine can be most of it), how many lists the
// screens were handed and how often lists like theirs ran, the sync's own time and the time from
// its start until every list shows its end, against the same sync with nothing watched (the floor).
// The same for channels written in 100 transactions, as a sync that commits batch by batch would
// write them:
//
//   build/<dir>/bench/live_lists_bench

namespace zelvo::bench {
namespace {

using namespace Qt::Literals::StringLiterals;
using SteadyClock = std::chrono::steady_clock;

// Every 40th category and every 1,000th channel is locked.
constexpr int kLockedCategoryStep = 40;
constexpr int kLockedChannelStep = 1'000;

// Made on a thread of its own, as a sync gets its records from a parse off the UI thread: the
// memory of the records is then not the UI thread's to tidy up when they are freed.
template <typename Make>
auto offTheUiThread(Make make) {
  return std::async(std::launch::async, std::move(make)).get();
}

// One catalogue as a playlist sync writes it: 400 live categories and their channels.
CatalogSnapshot catalogOf(const std::vector<ChannelSource>& sources) {
  CatalogSnapshot catalog;
  for (int index = 1; index <= kCategoryCount; ++index) {
    catalog.categories.append({.id = Utf8Text(QString::number(index)),
                               .kind = ContentKind::live,
                               .name = Utf8Text(u"UK | Entertainment "_s + QString::number(index)),
                               .sortIndex = index,
                               .isAdult = false});
  }
  catalog.channels.reserve(qsizetype(sources.size()));
  for (const ChannelSource& source : sources) {
    catalog.channels.append({.id = Utf8Text(source.id),
                             .name = Utf8Text(source.name),
                             .number = source.number,
                             .logo = source.logo ? Utf8Text(*source.logo) : Utf8Text(),
                             .categoryId = Utf8Text(source.categoryId),
                             .epgId = source.epgId ? Utf8Text(*source.epgId) : Utf8Text(),
                             .streamUrl = Utf8Text(source.streamUrl),
                             .catchupDays = int(source.catchupDays),
                             .sortIndex = int(source.sortIndex),
                             .addedAt = source.addedAt});
  }
  return catalog;
}

// The catalogue a day later: every 100th channel gone, every 50th renamed and a new channel
// after every 100th, as a provider's list changes between two syncs.
std::vector<ChannelSource> changedChannels(const std::vector<ChannelSource>& before) {
  std::vector<ChannelSource> after;
  after.reserve(before.size() + before.size() / 100);
  for (std::size_t index = 0; index < before.size(); ++index) {
    ChannelSource channel = before[index];
    if (index % 100 == 7) {
      continue;
    }
    if (index % 50 == 3) {
      channel.name += u" (new)"_s;
    }
    after.push_back(channel);
    if (index % 100 == 42) {
      ChannelSource added = channel;
      added.id = u"n"_s + channel.id;
      added.name = u"New "_s + channel.name;
      after.push_back(added);
    }
  }
  for (std::size_t index = 0; index < after.size(); ++index) {
    after[index].sortIndex = qint64(index);
  }
  return after;
}

// How long the two lists are once the channels are stored.
struct ListLengths {
  qsizetype all = 0;
  qsizetype locked = 0;
};

ListLengths lengthsOf(const std::vector<ChannelSource>& channels) {
  return {
      .all = qsizetype(channels.size()),
      .locked = qsizetype(std::count_if(channels.begin(), channels.end(),
                                        [](const ChannelSource& one) {
                                          bool numbered = false;
                                          const qint64 number = one.id.toLongLong(&numbered);
                                          return one.categoryId.toInt() % kLockedCategoryStep ==
                                                     0 ||
                                                 (numbered && number % kLockedChannelStep == 0);
                                        })),
  };
}

QCoro::Task<> syncToTheEnd(SyncController& controller, Account synced, CatalogSnapshot catalog,
                           bool& done) {
  auto syncing = controller.start(std::move(synced), std::move(catalog));
  co_await std::move(syncing);
  done = true;
}

// The program's data side over a fresh folder with its real clock and scheduler, one playlist
// account active, its locks set.
class World {
 public:
  World() {
    QDir().mkpath(support());
    providers.override(platformFoldersProvider, std::make_shared<PlatformFolders>(PlatformFolders{
                                                    .applicationSupport = support(),
                                                    .temporary = folder_.filePath(u"temporary"_s),
                                                }));
    providers.override(secretStoreProvider,
                       std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(support())));
    account = testing::waitFor(providers.get(accountRepositoryProvider)
                                   .create(PlaylistCredentials(u"http://127.0.0.1:9/list.m3u"_s),
                                           AccountKind::m3u, u"Bench"_s));
    testing::activateAccount(providers, account.id);
    LockRepository& locks = providers.get(lockRepositoryProvider);
    for (int category = kLockedCategoryStep; category <= kCategoryCount;
         category += kLockedCategoryStep) {
      testing::waitFor(
          locks.setLocked(account.id, LockKind::liveCategory, QString::number(category), true));
    }
    for (int channel = 0; channel < kChannelCount; channel += kLockedChannelStep) {
      testing::waitFor(
          locks.setLocked(account.id, LockKind::channel, QString::number(100'000 + channel), true));
    }
  }

  // Runs a full sync of the account to its end; in ms.
  double sync(CatalogSnapshot catalog) {
    bool done = false;
    SyncController& controller = providers.get(syncControllerProvider);
    const auto start = SteadyClock::now();
    runDetached(syncToTheEnd(controller, account, std::move(catalog), done), "benchmark sync");
    testing::waitUntil([&] { return done; });
    const double elapsed = millisecondsSince(start);
    if (const auto failure = controller.record(account.id).catalog.failure()) {
      throw std::runtime_error("the sync failed: " + failure->toString().toStdString());
    }
    return elapsed;
  }

  // Writes the rows in transactions of catalog_writes::kBatchSize rows, each once the one before
  // is stored; in ms.
  double writeInBatches(QList<ChannelsCompanion> rows) {
    ZelvoDatabase& database = providers.get(databaseProvider);
    const auto start = SteadyClock::now();
    for (qsizetype first = 0; first < rows.size(); first += catalog_writes::kBatchSize) {
      testing::waitFor(
          database.write([batch = rows.mid(first, catalog_writes::kBatchSize)](db::Writer& writer) {
            writer.insertAll<db::ChannelsTable>(batch);
          }));
    }
    const double elapsed = millisecondsSince(start);
    releaseInBackground(std::move(rows));
    return elapsed;
  }

 private:
  QString support() const { return folder_.filePath(u"support"_s); }

  QTemporaryDir folder_;

 public:
  Providers providers;
  Account account;
};

// The channel that plays behind the panel and that the user chose on the live TV screen.
const QString kChosenId = u"150000"_s;

// The screens open while the sync runs: the live TV screen (wide, a channel chosen once there are
// channels) and the channel panel over all channels behind the playing channel, counting the
// lists "__all" and "__locked" hand them.
class Screens {
 public:
  explicit Screens(World& world)
      : all_(liveChannelsProvider.get(world.providers, kAllChannelsKey.toString())),
        locked_(liveChannelsProvider.get(world.providers, kLockedChannelsKey.toString())) {
    live_.setWide(true);
    live_.attach(world.providers);
    panel_.setChannelId(kChosenId);
    panel_.attach(world.providers);
    QObject::connect(all_.get(), &ObservableBase::changed, &live_, [this] { ++allShown_; });
    QObject::connect(locked_.get(), &ObservableBase::changed, &live_, [this] { ++lockedShown_; });
  }

  // Runs the event loop until every list shows the lengths and both screens' rows show the list
  // "__all" itself.
  void settle(const ListLengths& lengths) {
    const auto shows = [this](LiveChannelList& rows) {
      const ChannelRows& all = all_->value();
      return rows.rowCount() == all->size() &&
             (all->isEmpty() || &rows.channelAt(0) == &all->front());
    };
    const bool settled = testing::waitUntil([&] {
      return all_->value() && all_->value()->size() == lengths.all && locked_->value() &&
             locked_->value()->size() == lengths.locked && shows(*live_.channels()) &&
             shows(*panel_.rows());
    });
    if (!settled) {
      throw std::logic_error("the screens did not settle on the synced catalogue");
    }
  }

  // Taps the chosen channel on the live TV screen, when it lists it.
  void choose() { live_.tap(live_.channels()->rowOf(kChosenId)); }

  int allShown() const { return allShown_; }
  int lockedShown() const { return lockedShown_; }

 private:
  std::shared_ptr<const LiveChannels> all_;
  std::shared_ptr<const LiveChannels> locked_;
  LiveScreenViewModel live_;
  ChannelPanelModel panel_;
  int allShown_ = 0;
  int lockedShown_ = 0;
};

// Watched queries made as the lists make theirs, whose runs the lists' own runs match.
class RunCounters {
 public:
  explicit RunCounters(World& world) {
    CatalogRepository& catalog = world.providers.get(catalogRepositoryProvider);
    all_ = catalog.watchChannels(world.account.id);
    locked_ = catalog.watchChannels(world.account.id, {.lockedOnly = true});
  }

  void settle(const ListLengths& lengths) {
    if (!testing::waitUntil([&] {
          return all_->value() && all_->value()->size() == lengths.all && locked_->value() &&
                 locked_->value()->size() == lengths.locked;
        })) {
      throw std::logic_error("the counted lists did not settle on the synced catalogue");
    }
  }

  int allRuns() const { return all_->runCount(); }
  int lockedRuns() const { return locked_->runCount(); }

 private:
  CatalogRepository::Watch<QList<Channel>> all_;
  CatalogRepository::Watch<QList<Channel>> locked_;
};

struct Figures {
  StallProbe::Stalls stalls;
  double writeMs = 0;
  double settledMs = 0;
  int allShown = 0;
  int lockedShown = 0;
  int allRuns = 0;
  int lockedRuns = 0;
};

// How the channels reach the database: by a full sync, or batch by batch.
enum class Writing { sync, batches };
// Who watches: nobody (the floor), the screens, or the screens and the run counters (whose reads
// of every channel come on top of the lists' own).
enum class Watching { nobody, screens, screensAndCounters };

// One write of `to` (after an unwatched sync of `from`, when given) as `watching` says.
Figures timedWrite(Writing writing, const std::optional<std::vector<ChannelSource>>& from,
                   const std::vector<ChannelSource>& to, Watching watching) {
  World world;
  if (from) {
    world.sync(offTheUiThread([&] { return catalogOf(*from); }));
  }
  const ListLengths before = lengthsOf(from.value_or(std::vector<ChannelSource>()));
  const ListLengths after = lengthsOf(to);
  std::optional<Screens> screens;
  std::optional<RunCounters> counters;
  if (watching != Watching::nobody) {
    screens.emplace(world);
    screens->settle(before);
    screens->choose();
  }
  if (watching == Watching::screensAndCounters) {
    counters.emplace(world);
    counters->settle(before);
  }
  std::variant<CatalogSnapshot, QList<ChannelsCompanion>> records;
  if (writing == Writing::sync) {
    records = offTheUiThread([&] { return catalogOf(to); });
  } else {
    records = offTheUiThread([&] { return channelCompanions(world.account.id, to); });
  }
  const Figures counted{
      .allShown = screens ? screens->allShown() : 0,
      .lockedShown = screens ? screens->lockedShown() : 0,
      .allRuns = counters ? counters->allRuns() : 0,
      .lockedRuns = counters ? counters->lockedRuns() : 0,
  };
  StallProbe probe;
  probe.start();
  const auto start = SteadyClock::now();
  Figures figures;
  if (auto* catalog = std::get_if<CatalogSnapshot>(&records)) {
    figures.writeMs = world.sync(std::move(*catalog));
  } else {
    figures.writeMs = world.writeInBatches(std::move(std::get<QList<ChannelsCompanion>>(records)));
  }
  if (screens) {
    screens->settle(after);
    figures.allShown = screens->allShown() - counted.allShown;
    figures.lockedShown = screens->lockedShown() - counted.lockedShown;
  }
  if (counters) {
    counters->settle(after);
    figures.allRuns = counters->allRuns() - counted.allRuns;
    figures.lockedRuns = counters->lockedRuns() - counted.lockedRuns;
  }
  figures.settledMs = millisecondsSince(start);
  figures.stalls = probe.stop();
  return figures;
}

// Each iteration: the write watched by the screens and the same write watched by nobody; then
// once more with the run counters, for the runs alone.
void measure(benchmark::State& state, Writing writing,
             const std::optional<std::vector<ChannelSource>>& from,
             const std::vector<ChannelSource>& to) {
  ensureApplication();
  Figures sum;
  double longest = 0;
  double longestBusy = 0;
  double floorMs = 0;
  double floorLongest = 0;
  double floorLongestBusy = 0;
  for (auto _ : state) {
    const Figures watched = timedWrite(writing, from, to, Watching::screens);
    const Figures floor = timedWrite(writing, from, to, Watching::nobody);
    state.SetIterationTime(watched.settledMs / 1000);
    longest = std::max(longest, watched.stalls.longest);
    longestBusy = std::max(longestBusy, watched.stalls.longestBusy);
    sum.writeMs += watched.writeMs;
    sum.settledMs += watched.settledMs;
    sum.allShown += watched.allShown;
    sum.lockedShown += watched.lockedShown;
    floorMs += floor.settledMs;
    floorLongest = std::max(floorLongest, floor.stalls.longest);
    floorLongestBusy = std::max(floorLongestBusy, floor.stalls.longestBusy);
  }
  const Figures counted = timedWrite(writing, from, to, Watching::screensAndCounters);
  const double iterations = double(state.iterations());
  state.counters["longest_stall_ms"] = longest;
  state.counters["floor_longest_stall_ms"] = floorLongest;
  state.counters["longest_busy_ms"] = longestBusy;
  state.counters["floor_longest_busy_ms"] = floorLongestBusy;
  state.counters["write_ms"] = sum.writeMs / iterations;
  state.counters["settled_ms"] = sum.settledMs / iterations;
  state.counters["floor_ms"] = floorMs / iterations;
  state.counters["settled_vs_floor"] = sum.settledMs / floorMs;
  state.counters["all_lists"] = sum.allShown / iterations;
  state.counters["locked_lists"] = sum.lockedShown / iterations;
  state.counters["all_runs"] = counted.allRuns;
  state.counters["locked_runs"] = counted.lockedRuns;
}

// A new account's first sync.
void BM_LiveListsDuringSync_First(benchmark::State& state) {
  measure(state, Writing::sync, std::nullopt, makeChannels());
}
BENCHMARK(BM_LiveListsDuringSync_First)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// A sync of an account whose channels changed since its last sync.
void BM_LiveListsDuringSync_Changed(benchmark::State& state) {
  const std::vector<ChannelSource> before = makeChannels();
  measure(state, Writing::sync, before, changedChannels(before));
}
BENCHMARK(BM_LiveListsDuringSync_Changed)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// A sync that finds the catalogue as it was.
void BM_LiveListsDuringSync_Unchanged(benchmark::State& state) {
  const std::vector<ChannelSource> channels = makeChannels();
  measure(state, Writing::sync, channels, channels);
}
BENCHMARK(BM_LiveListsDuringSync_Unchanged)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The first channels of an account written in 100 transactions of 2,000.
void BM_LiveListsDuringBatchedWrites(benchmark::State& state) {
  measure(state, Writing::batches, std::nullopt, makeChannels());
}
BENCHMARK(BM_LiveListsDuringBatchedWrites)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace zelvo::bench
