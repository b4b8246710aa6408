/*
 * Measures how much longer a frame takes with full channel rows than with bare text rows. Two
 * pages of the same size show equal entries, each from its own model, and are scrolled with the
 * same step, so the delegate is what differs between them. The benchmark scrolls the channel rows
 * first and the text rows second, then turns both lists of frame times into medians, 95th
 * percentiles and ratios. Memory is read before and after the scrolling, and the download counts
 * come from the page with channel rows.
 */
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>
#include <QQmlContext>
#include <QTemporaryDir>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/channel_bench_data.h"
#include "bench/frame_bench.h"
#include "data/images/image_downloads.h"
#include "data/providers/core_providers.h"
#include "data/repositories/image_cache.h"
#include "data/repositories/repository_providers.h"
#include "shared/widgets/media/channel_list_model.h"

using namespace Qt::Literals::StringLiterals;

// 200,000 channel rows with logos from a loopback server (2,000 addresses), scrolled from end to
// end by program, against rows of plain text of the same height; the image cache's downloads and
// the memory the scroll leaves behind.

namespace zelvo::bench {
namespace {

// The text delegate in listPage() spells out the same 66, so the two must change together or the
// lists would scroll through different numbers of rows.
constexpr int kRowHeight = 66;
// Fifteen rows a frame: every frame shows rows that were not on screen in the last one.
constexpr double kScrollStep = 15.0 * kRowHeight;

// The 200,000 channels share 2,000 logo addresses, so each address serves 100 of them, spaced
// 2,000 rows apart. Each eleventh channel is a favourite and each third has a subtitle, both
// starting with the first.
QList<ChannelListEntry> channels(const LogoServer& logos) {
  QList<ChannelListEntry> entries;
  entries.reserve(kChannelCount);
  for (int index = 0; index < kChannelCount; ++index) {
    entries.append(ChannelListEntry{
        .number = index + 1,
        .flags = quint8(index % 11 == 0 ? ChannelListEntry::favorite : 0),
        .name = Utf8Text(u"Channel %1 HD"_s.arg(index + 1)),
        .logo = Utf8Text(logos.address(std::size_t(index))),
        .subtitle = Utf8Text(index % 3 == 0 ? u"Evening news"_s : QString()),
    });
  }
  return entries;
}

QByteArray listPage(bool channelRows) {
  // Both delegates read number, name and subtitle from the model, but only the channel row reads
  // the logo, so the text page asks the server for no pictures.
  const QByteArray delegate = channelRows ? R"(ZvChannelRow {
      required property var model
      width: ListView.view.width
      numberText: model.numberText
      name: model.name
      logo: model.logo
      subtitle: model.subtitle
      favorite: model.favorite
      favoriteAction: () => {}
      onTap: {}
    })"
                                          : R"(Item {
      required property var model
      width: ListView.view.width
      height: 66
      Text { x: 10; y: 14; width: 26; text: model.numberText; color: "#8E8A97" }
      Text { x: 90; y: 14; text: model.name; color: "#F5F1EB"; textFormat: Text.PlainText }
      Text { x: 90; y: 38; text: model.subtitle; color: "#8E8A97"; textFormat: Text.PlainText }
    })";
  return R"(import QtQuick
import Zelvo
Rectangle {
  color: "#08080B"
  ListView {
    objectName: "scroller"
    anchors.fill: parent
    reuseItems: true
    model: channels
    delegate: )" +
         delegate + "\n  }\n}\n";
}

// One list page over its own model, with the image cache in a folder of its own.
class ChannelListPage {
 public:
  ChannelListPage(bool channelRows, const LogoServer& logos)
      : page_(listPage(channelRows), {1280, 800}, [&](QQmlEngine& engine, Providers& providers) {
          // Puts both folders in this page's temporary directory, which is removed along with the
          // page, so pictures stored by one page are not found by the other.
          providers.override(
              platformFoldersProvider,
              std::make_shared<PlatformFolders>(PlatformFolders{
                  .applicationSupport = folder_.path(), .temporary = folder_.path()}));
          model_.setEntries(channels(logos));
          engine.rootContext()->setContextProperty(u"channels"_s, &model_);
        }) {}

  DownloadTally downloads() {
    return page_.providers().get(imageCacheProvider).downloads()->tally();
  }
  std::vector<double> scrollEndToEnd() {
    return page_.scrollEndToEnd(page_.item(u"scroller"), kScrollStep);
  }

 private:
  // The folder and the model stand before the page because its setup callback uses them while it
  // is being built. They are also destroyed after it, so the QML never outlives the model it
  // shows.
  QTemporaryDir folder_;
  ChannelListModel model_;
  BenchPage page_;
};

void BM_ChannelRowsAgainstTextRows(benchmark::State& state) {
  ensureGuiApplication();
  // Declared before the pages, so the server is still there while they are torn down.
  const LogoServer logos(LogoShape::roundedRect);
  ChannelListPage text(false, logos);
  ChannelListPage rows(true, logos);
  // Taken once both pages and their 400,000 entries exist, so the growth leaves out the cost of
  // building them. It does include the scrolling of both lists.
  const double before = residentBytes();
  std::vector<double> rowFrames;
  std::vector<double> textFrames;
  for (auto _ : state) {
    rowFrames = rows.scrollEndToEnd();
    textFrames = text.scrollEndToEnd();
    // Frame times are in milliseconds, while the benchmark library expects seconds.
    state.SetIterationTime(median(rowFrames) / 1000);
  }
  const double after = residentBytes();
  state.counters["rows_median_ms"] = median(rowFrames);
  state.counters["rows_p95_ms"] = percentile(rowFrames, 0.95);
  state.counters["text_median_ms"] = median(textFrames);
  state.counters["text_p95_ms"] = percentile(textFrames, 0.95);
  // A ratio of 1 means that channel rows cost no more than text; 2 means twice the frame time.
  state.counters["median_vs_text"] = median(rowFrames) / median(textFrames);
  state.counters["p95_vs_text"] = percentile(rowFrames, 0.95) / percentile(textFrames, 0.95);
  // Divided by a million, so these are decimal megabytes and not MiB.
  state.counters["rss_growth_MB"] = (after - before) / 1e6;
  const DownloadTally downloads = rows.downloads();
  state.counters["downloads_started"] = double(downloads.started);
  state.counters["downloads_cancelled"] = double(downloads.cancelled);
  state.counters["downloads_completed"] = double(downloads.completed);
  state.counters["downloads_failed"] = double(downloads.failed);
  state.counters["server_requests"] = double(logos.requests());
}
// The reported time is the median frame set in the loop, not the length of the whole scroll. A
// single iteration keeps the figures those of a first pass through the list.
BENCHMARK(BM_ChannelRowsAgainstTextRows)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
