#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bench/frame_bench.h"
#include "data/credentials/memory_secret_store.h"
#include "data/providers/core_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "shared/routing/router.h"
#include "support/wait_for.h"

// Switching between two visited tabs of the shell, each a page of 10,000 rows: how many pages the
// switches make (none may be made again) and how many frames pass until the other tab is on
// screen (at most two), beside the milliseconds from the tap to that frame.

namespace zelvo::bench {
namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) {
    return item;
  }
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findItem(child, name)) {
      return found;
    }
  }
  return nullptr;
}

using namespace Qt::Literals::StringLiterals;

constexpr int kSwitches = 100;
constexpr int kHome = 0;
constexpr int kMovies = 3;

const QByteArray kShellPage = R"(import QtQuick
import Zelvo
AppShell {
  id: shell
  property int created: 0
  pages: [longPage, longPage, longPage, longPage, longPage, longPage, longPage]
  Component {
    id: longPage
    ListView {
      objectName: "list_" + (parent ? parent.objectName : "")
      model: 10000
      Component.onCompleted: shell.created += 1
      delegate: Rectangle {
        required property int index
        width: ListView.view.width
        height: 64
        color: index % 2 ? "#17171E" : "#20202A"
        Rectangle { x: 24; y: 12; width: 40; height: 40; radius: 12; color: Qt.hsla(index / 50 % 1, 0.6, 0.5, 1) }
        Text { x: 80; y: 14; text: "Row " + index; color: "#F5F1EB" }
      }
    }
  }
}
)";

// The shell's services over a folder of its own, with an active account so that every tab opens.
class ShellPage {
 public:
  ShellPage()
      : page_(kShellPage, {1280, 800}, [this](QQmlEngine&, Providers& providers) {
          providers.override(
              platformFoldersProvider,
              std::make_shared<PlatformFolders>(PlatformFolders{
                  .applicationSupport = folder_.path(), .temporary = folder_.path()}));
          providers.override(secretStoreProvider,
                             std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
          providers.override(preferencesProvider,
                             zelvo::testing::waitFor(openPreferences(folder_.path())));
          providers.override(activeAccountIdProvider,
                             std::make_shared<Observable<std::optional<QString>>>(u"bench"_s));
        }) {}

  Router& router() { return page_.providers().get(appRouterProvider); }
  int created() const { return page_.root().property("created").toInt(); }
  // The branch's page, found through the item tree: the shell's repeated loaders are not the
  // QObject children of their parent item.
  QQuickItem& list(int branch) const {
    const QString name = u"list_branch_"_s + QString::number(branch);
    QQuickItem* found = findItem(&page_.root(), name);
    if (!found) {
      throw std::runtime_error("no page " + name.toStdString());
    }
    return *found;
  }

  // Switches to `branch` and counts the frames until its page is shown and the other hidden; the
  // milliseconds from the switch to that frame go to `elapsed`.
  int switchTo(int branch, int other, std::vector<double>& elapsed) {
    QElapsedTimer timer;
    timer.start();
    router().goBranch(branch);
    int frames = 0;
    do {
      page_.awaitFrame();
      ++frames;
    } while (!(list(branch).isVisible() && !list(other).isVisible()) && frames < 10);
    elapsed.push_back(double(timer.nsecsElapsed()) / 1e6);
    return frames;
  }

 private:
  QTemporaryDir folder_;
  BenchPage page_;
};

void BM_ShellTabSwitch(benchmark::State& state) {
  ensureGuiApplication();
  ShellPage shell;
  std::vector<double> firstVisit;
  std::vector<double> switches;
  int mostFrames = 0;
  int createdAfterVisits = 0;
  for (auto _ : state) {
    shell.router().go(u"/home"_s);
    shell.switchTo(kMovies, kHome, firstVisit);  // the first visit makes the page
    createdAfterVisits = shell.created();
    for (int turn = 0; turn < kSwitches; ++turn) {
      const bool toHome = turn % 2 == 0;
      mostFrames = std::max(
          mostFrames, shell.switchTo(toHome ? kHome : kMovies, toHome ? kMovies : kHome, switches));
    }
    state.SetIterationTime(median(switches) / 1000);
  }
  state.counters["pages_after_first_visits"] = createdAfterVisits;
  state.counters["pages_made_by_switches"] = shell.created() - createdAfterVisits;
  state.counters["most_frames_to_switch"] = mostFrames;
  state.counters["switch_median_ms"] = median(switches);
  state.counters["switch_p95_ms"] = percentile(switches, 0.95);
  state.counters["first_visit_ms"] = firstVisit.front();
}
BENCHMARK(BM_ShellTabSwitch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
