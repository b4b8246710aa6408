#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/raw_reads.h"
#include "core/async/observable.h"
#include "data/credentials/memory_secret_store.h"
#include "data/providers/core_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/common/live/live_channel_list.h"
#include "features/live/live_screen_view_model.h"
#include "features/parental/channel_picker_model.h"
#include "support/wait_for.h"

// The parental screen's channel picker over the 200,000 live channels of the active account (400
// categories of 500), against the live TV screen's list of the same channels, both as the program
// makes their view-models, in the same run:
//
//   build/<dir>/bench/parental_picker_bench
//
// - Opening: from attaching the view-model to its list holding the first rows, and to its list
//   holding every channel; each opening reads the channel list afresh, the two in turn. The floor:
//   the same rows read from the database file with hand-written SQL through the index of the list's
//   order, on SQLite's C API, into a list of their names; the plans of both statements are printed
//   after the figures.
// - A filter keystroke: from the query ("b") to the rows of the filtered list, once the names of
//   the list are indexed. The floor: a bare scan of the names for the letter in any case.
// The target: each figure of the picker at most 1.5 times the live list's.

namespace zelvo::bench {
namespace {

using namespace Qt::Literals::StringLiterals;
using SteadyClock = std::chrono::steady_clock;

const QString kAccount = u"account"_s;

// Runs the event loop until `done` holds; throws when it never does.
void settleUntil(const std::function<bool()>& done, const char* what) {
  if (!testing::waitUntil(done)) {
    throw std::runtime_error(what);
  }
}

// An opening's milliseconds to the list's first rows and to every channel.
struct Opening {
  double rows = 0;
  double whole = 0;
};

// One list under test: its view-model, its rows and how it takes a query.
struct ListUnderTest {
  std::unique_ptr<ViewModel> model;
  LiveChannelList* rows = nullptr;
  std::function<void(const QString&)> setQuery;
};

class World {
 public:
  World() {
    providers_.override(platformFoldersProvider,
                        std::make_shared<PlatformFolders>(PlatformFolders{
                            .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers_.override(secretStoreProvider,
                        std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
    providers_.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    providers_.override(activeAccountIdProvider,
                        std::make_shared<Observable<std::optional<QString>>>(kAccount));
    const QList<ChannelsCompanion> rows = channelCompanions(kAccount, makeChannels());
    channelCount_ = int(rows.size());
    testing::waitFor(providers_.get(databaseProvider).write([&](db::Writer& writer) {
      writeCatalog(writer, kAccount, rows);
    }));
  }

  ListUnderTest live() {
    auto model = std::make_unique<LiveScreenViewModel>();
    model->setWide(true);
    LiveChannelList* rows = model->channels();
    auto* raw = model.get();
    return {std::move(model), rows, [raw](const QString& query) { raw->setQuery(query); }};
  }

  ListUnderTest picker() {
    auto model = std::make_unique<ChannelPickerModel>();
    LiveChannelList* rows = model->rows();
    auto* raw = model.get();
    return {std::move(model), rows, [raw](const QString& query) { raw->setQuery(query); }};
  }

  // Milliseconds from attaching to the first rows and to every channel; the list stays open.
  Opening open(ListUnderTest& list) {
    const auto start = SteadyClock::now();
    list.model->attach(providers_);
    settleUntil([&] { return list.rows->rowCount() > 0; }, "the list never showed its rows");
    const double rows = millisecondsSince(start);
    settleUntil([&] { return list.rows->rowCount() == channelCount_; },
                "the list never held every channel");
    return {.rows = rows, .whole = millisecondsSince(start)};
  }

  // Milliseconds from the query to its rows, once the list's names are indexed (an unanswerable
  // query waits for them); the query is then cleared.
  double keystroke(ListUnderTest& list) {
    const int all = list.rows->rowCount();
    list.setQuery(u"zzzz-no-such-name"_s);
    settleUntil([&] { return list.rows->rowCount() == 0; }, "the names were never indexed");
    list.setQuery(QString());
    settleUntil([&] { return list.rows->rowCount() == all; }, "the whole list never came back");
    const auto start = SteadyClock::now();
    list.setQuery(u"b"_s);
    settleUntil([&] { return list.rows->rowCount() != all; }, "the filter never showed");
    const double elapsed = millisecondsSince(start);
    filtered_ = list.rows->rowCount();
    list.setQuery(QString());
    settleUntil([&] { return list.rows->rowCount() == all; }, "the whole list never came back");
    return elapsed;
  }

  int filtered() const { return filtered_; }

  // Milliseconds of the floor's reading of the channel list; its names are kept for the scan.
  double openFloor() {
    const auto start = SteadyClock::now();
    names_ = channelNamesRaw(databaseFile(), kAccount);
    return millisecondsSince(start);
  }

  // Milliseconds of a bare scan of the names for "b" in any case.
  double scanNames() const {
    const auto start = SteadyClock::now();
    const auto found = std::count_if(names_.begin(), names_.end(), [](const QString& name) {
      return name.contains(u"b"_s, Qt::CaseInsensitive);
    });
    const double elapsed = millisecondsSince(start);
    benchmark::DoNotOptimize(found);
    return elapsed;
  }

  void reportStatements(benchmark::State& state) const {
    reportChannelListStatements(state, databaseFile(), kAccount);
  }

 private:
  QString databaseFile() const { return folder_.filePath(u"zelvo.sqlite"_s); }

  StatementRecording recording_;
  QTemporaryDir folder_;
  Providers providers_;
  int channelCount_ = 0;
  int filtered_ = 0;
  QStringList names_;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_ChannelPickerAgainstLiveList(benchmark::State& state) {
  ensureApplication();
  World world;
  std::vector<double> pickerOpen, liveOpen, floorOpen, pickerKey, liveKey, floorKey;
  std::vector<double> pickerWhole, liveWhole;
  int iteration = 0;
  for (auto _ : state) {
    // In turn, so that none always meets the database as another left it.
    for (int order = 0; order < 3; ++order) {
      const int turn = (iteration + order) % 3;
      if (turn == 2) {
        floorOpen.push_back(world.openFloor());
        floorKey.push_back(world.scanNames());
        continue;
      }
      const bool pickerNow = turn == 0;
      ListUnderTest list = pickerNow ? world.picker() : world.live();
      const Opening opened = world.open(list);
      const double typed = world.keystroke(list);
      (pickerNow ? pickerOpen : liveOpen).push_back(opened.rows);
      (pickerNow ? pickerWhole : liveWhole).push_back(opened.whole);
      (pickerNow ? pickerKey : liveKey).push_back(typed);
      list.model.reset();
      QCoreApplication::processEvents();
    }
    state.SetIterationTime(pickerOpen.back() / 1000);
    ++iteration;
  }
  state.counters["picker_open_ms"] = median(pickerOpen);
  state.counters["live_open_ms"] = median(liveOpen);
  state.counters["open_vs_live"] = median(pickerOpen) / median(liveOpen);
  state.counters["picker_keystroke_ms"] = median(pickerKey);
  state.counters["live_keystroke_ms"] = median(liveKey);
  state.counters["keystroke_vs_live"] = median(pickerKey) / median(liveKey);
  state.counters["floor_open_ms"] = median(floorOpen);
  state.counters["picker_open_vs_floor"] = median(pickerOpen) / median(floorOpen);
  state.counters["live_open_vs_floor"] = median(liveOpen) / median(floorOpen);
  state.counters["picker_whole_ms"] = median(pickerWhole);
  state.counters["live_whole_ms"] = median(liveWhole);
  state.counters["picker_whole_vs_floor"] = median(pickerWhole) / median(floorOpen);
  state.counters["live_whole_vs_floor"] = median(liveWhole) / median(floorOpen);
  state.counters["floor_keystroke_ms"] = median(floorKey);
  state.counters["picker_keystroke_vs_floor"] = median(pickerKey) / median(floorKey);
  state.counters["filtered_rows"] = world.filtered();
  world.reportStatements(state);
}
BENCHMARK(BM_ChannelPickerAgainstLiveList)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

}  // namespace
}  // namespace zelvo::bench
