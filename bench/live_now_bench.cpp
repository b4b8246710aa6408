#include <benchmark/benchmark.h>

#include <QString>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/feature_providers.h"
#include "support/data_container.h"
#include "support/wait_for.h"

// The "live now" list of an account of 200,000 channels against reading the account's whole
// channel list, which computing the list from the full catalogue on every tick would need.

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
  ZelvoDatabase& database() { return providers().get(databaseProvider); }
  QStringList hiddenIds() const { return {hidden_->value()->begin(), hidden_->value()->end()}; }

  static inline const QString kAccount = u"account"_s;

 private:
  testing::DataContainer container_;
  std::shared_ptr<AccountQuery<QList<Channel>>> favorites_;
  std::shared_ptr<AccountQuery<QList<Channel>>> recents_;
  std::shared_ptr<HiddenCategories> hidden_;
};

// One computation of the list, as on each tick of the clock (the head of the catalogue and the
// guide's now and next of eight channels), against reading the whole channel list once.
void BM_LiveNowRefreshAgainstTheWholeChannelList(benchmark::State& state) {
  World world;
  compareWithFloor(
      state,
      [&] {
        const auto start = SteadyClock::now();
        const std::shared_ptr<LiveNow> live = liveNowProvider.get(world.providers());
        if (!testing::waitUntil([&] { return live->value().has_value(); }) ||
            live->value()->size() != kLiveNowLimit) {
          throw std::logic_error("the list did not fill up");
        }
        return millisecondsSince(start);
      },
      [&] {
        const auto start = SteadyClock::now();
        const auto channels =
            world.providers()
                .get(catalogRepositoryProvider)
                .watchChannels(World::kAccount, {.excludeCategoryIds = world.hiddenIds()});
        if (!testing::waitUntil([&] { return channels->value().has_value(); }) ||
            channels->value()->size() < kChannelCount / 2) {
          throw std::logic_error("the channel list was not read");
        }
        return millisecondsSince(start);
      });
}
BENCHMARK(BM_LiveNowRefreshAgainstTheWholeChannelList)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
}  // namespace zelvo
