#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/raw_reads.h"
#include "bench/raw_sqlite.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/feature_providers.h"
#include "support/data_container.h"
#include "support/wait_for.h"

// The "live now" list of an account of 200,000 channels against the floor: the same rows read
// from the database file with hand-written SQL on SQLite's C API (the head of the catalogue
// through the index of its order, then the guide's now and next of the listed channels through
// the guide's key). The plans of the program's and the floor's statements for the head follow
// the figures.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using SteadyClock = std::chrono::steady_clock;

// An active account with the whole benchmark catalogue and guide, three favourite channels and two
// recent ones, so that the list takes three channels from the catalogue.
class World {
 public:
  World() {
    ensureApplication();
    container_.usePreferences();
    const std::vector<ChannelSource> channels = makeChannels();
    const QList<ChannelsCompanion> channelRows = channelCompanions(kAccount, channels);
    const QList<EpgProgrammesCompanion> programmeRows =
        programmeCompanions(kAccount, makeProgrammes());
    testing::waitFor(database().write([&](db::Writer& writer) {
      writeCatalog(writer, kAccount, channelRows);
      writer.insertAll<db::EpgProgrammesTable>(programmeRows);
    }));
    LibraryRepository& library = providers().get(libraryRepositoryProvider);
    for (const std::size_t index : {std::size_t{90'000}, std::size_t{7}, std::size_t{150'000}}) {
      testing::waitFor(library.toggleFavorite(kAccount, ContentKind::live, channels[index].id));
    }
    for (const std::size_t index : {std::size_t{42}, std::size_t{120'000}}) {
      testing::waitFor(library.recordLiveWatch(kAccount, channels[index].id));
    }
    testing::waitFor(providers().get(appSettingsProvider).update([](const AppSettings& settings) {
      return settings.copyWith({.activeAccountId = [] { return std::optional(kAccount); }});
    }));
    // What the list follows stays open between refreshes, as it does while home is shown.
    favorites_ = favoriteChannelsProvider.get(providers());
    recents_ = recentChannelsProvider.get(providers());
    hidden_ = hiddenCategoriesProvider.get(providers(), ContentKind::live);
    if (!testing::waitUntil(
            [this] { return favorites_->value() && recents_->value() && hidden_->value(); })) {
      throw std::runtime_error("the list's sources gave no value");
    }
  }

  Providers& providers() { return container_.providers; }
  QString databaseFile() const {
    return QDir(container_.supportFolder()).filePath(u"zelvo.sqlite"_s);
  }
  ZelvoDatabase& database() { return providers().get(databaseProvider); }
  QStringList hiddenIds() const { return {hidden_->value()->begin(), hidden_->value()->end()}; }

  static inline const QString kAccount = u"account"_s;

 private:
  StatementRecording recording_;
  testing::DataContainer container_;
  std::shared_ptr<AccountQuery<QList<Channel>>> favorites_;
  std::shared_ptr<AccountQuery<QList<Channel>>> recents_;
  std::shared_ptr<HiddenCategories> hidden_;
};

// The floor's head of the catalogue: the same rows and columns as the program's, through the
// index that holds their order.
constexpr const char* kHeadFloor =
    "SELECT * FROM channels INDEXED BY channels_in_order WHERE account_id = ? "
    "ORDER BY sort_index LIMIT ?";

// Reads what one computation of the list reads: the head of the catalogue and the now and next of
// the listed channels (`guideIds`, the favourites and recents being at hand).
std::size_t readLiveNowRaw(const RawDatabase& database, const QStringList& guideIds,
                           qint64 instant) {
  RawStatement head(database, kHeadFloor);
  head.bind(1, World::kAccount).bind(2, qint64(kLiveNowLimit));
  std::size_t rows = 0;
  while (head.step()) {
    head.touchColumns();
    ++rows;
  }
  return rows + nowNextRaw(database, World::kAccount, guideIds, instant).size();
}

// One computation of the list, as on each tick of the clock (the head of the catalogue and the
// guide's now and next of eight channels), against the floor's reading of the same rows.
void BM_LiveNowRefreshAgainstRawReads(benchmark::State& state) {
  World world;
  if (!world.hiddenIds().isEmpty()) {
    throw std::logic_error("the floor reads the head without hidden categories");
  }
  QStringList guideIds;
  const RawDatabase raw(world.databaseFile());
  const qint64 instant = world.providers().get(localClockProvider).value().toSecsSinceEpoch();
  compareWithFloor(
      state,
      [&] {
        const auto start = SteadyClock::now();
        const std::shared_ptr<LiveNow> live = liveNowProvider.get(world.providers());
        if (!testing::waitUntil([&] { return live->value().has_value(); }) ||
            live->value()->size() != kLiveNowLimit) {
          throw std::logic_error("the list did not fill up");
        }
        const double elapsed = millisecondsSince(start);
        guideIds.clear();
        for (const LiveItem& item : *live->value()) {
          guideIds.append(EpgRepository::guideIdOf(item.channel));
        }
        return elapsed;
      },
      [&] {
        const auto start = SteadyClock::now();
        benchmark::DoNotOptimize(readLiveNowRaw(raw, guideIds, instant));
        return millisecondsSince(start);
      });
  printPlans(raw, "The head of the catalogue", "ORDER BY sort_index, rowid LIMIT ?", kHeadFloor);
}
BENCHMARK(BM_LiveNowRefreshAgainstRawReads)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
}  // namespace zelvo
