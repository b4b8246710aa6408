#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QHash>
#include <QLatin1StringView>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <algorithm>
#include <vector>

#include "bench/frame_bench.h"
#include "shared/design/icons/icon_image_provider.h"

using namespace Qt::Literals::StringLiterals;

// Frame times of a 20,000-row list scrolled from end to end, each row showing four icons, against
// the same list with four plain rectangles per row; and how often each distinct icon picture is
// drawn. Run under Xvfb (see frame_bench.h).

namespace zelvo::bench {
namespace {

constexpr int kRows = 20'000;
constexpr int kRowHeight = 48;
// Three rows a frame: the list moves on at a brisk flick's pace and every frame makes new rows.
constexpr int kScrollStep = 3 * kRowHeight;
// Twelve icons in four colours, one colour per column: 48 distinct pictures.
constexpr int kIconKinds = 12;
constexpr int kDistinctKeys = kIconKinds * 4;

// Serves the icon pictures as the application does, counting how often each one is drawn.
class CountingIconProvider final : public QQuickImageProvider {
 public:
  CountingIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
    {
      const QMutexLocker lock(&mutex_);
      ++requests_[id];
    }
    return icons_.requestImage(id, size, requestedSize);
  }

  QHash<QString, int> requests() const {
    const QMutexLocker lock(&mutex_);
    return requests_;
  }

 private:
  ZvIconImageProvider icons_;
  mutable QMutex mutex_;
  QHash<QString, int> requests_;
};

QByteArray listSource(bool icons) {
  const QByteArray cell = icons ? "ZvIcon { icon: (row.index + %1) % 12; color: row.colors[%1] }"_ba
                                : "Rectangle { width: 24; height: 24; color: row.colors[%1] }"_ba;
  QByteArray cells;
  for (int column = 0; column < 4; ++column) {
    cells += QByteArray(cell).replace("%1", QByteArray::number(column)) + '\n';
  }
  return "import QtQuick\nimport Zelvo\n"
         "ListView {\n"
         "  model: " +
         QByteArray::number(kRows) +
         "\n"
         "  delegate: Row {\n"
         "    id: row\n"
         "    required property int index\n"
         "    readonly property var colors: ['#F5F1EB', '#FF7A3D', '#7CC4FF', '#B4B0BA']\n"
         "    height: " +
         QByteArray::number(kRowHeight) +
         "\n"
         "    spacing: 16\n"
         "    padding: 12\n" +
         cells +
         "  }\n"
         "}\n";
}

// One list in a 1280 × 800 window whose icon pictures are counted as they are drawn.
class ScrolledList {
 public:
  explicit ScrolledList(bool icons)
      : page_(listSource(icons), {1280, 800}, [this](QQmlEngine& engine, Providers&) {
          engine.removeImageProvider(QLatin1StringView(kZvIconProvider));
          provider_ = new CountingIconProvider;
          engine.addImageProvider(QLatin1StringView(kZvIconProvider), provider_);
        }) {}

  // The milliseconds from each scroll step to its frame on screen, top to bottom of the list.
  std::vector<double> scrollEndToEnd() { return page_.scrollEndToEnd(page_.root(), kScrollStep); }

  QHash<QString, int> pictureRequests() const { return provider_->requests(); }

 private:
  CountingIconProvider* provider_ = nullptr;  // owned by the engine
  BenchPage page_;
};

void BM_IconRowsAgainstRectangleRows(benchmark::State& state) {
  ensureGuiApplication();
  ScrolledList icons(true);
  ScrolledList rectangles(false);
  double iconTotal = 0;
  double rectangleTotal = 0;
  int iteration = 0;
  for (auto _ : state) {
    // Alternate the order so that neither list always runs on a warmer machine.
    double iconMedian = 0;
    if (iteration++ % 2 == 0) {
      iconMedian = median(icons.scrollEndToEnd());
      rectangleTotal += median(rectangles.scrollEndToEnd());
    } else {
      rectangleTotal += median(rectangles.scrollEndToEnd());
      iconMedian = median(icons.scrollEndToEnd());
    }
    iconTotal += iconMedian;
    state.SetIterationTime(iconMedian / 1000);
  }
  const QHash<QString, int> requests = icons.pictureRequests();
  int mostRequests = 0;
  for (const int count : requests) {
    mostRequests = std::max(mostRequests, count);
  }
  state.counters["icons_frame_ms"] = iconTotal / iteration;
  state.counters["rectangles_frame_ms"] = rectangleTotal / iteration;
  state.counters["vs_rectangles"] = iconTotal / rectangleTotal;
  state.counters["distinct_keys"] = kDistinctKeys;
  state.counters["pictures_drawn"] = double(requests.size());
  state.counters["most_draws_per_picture"] = mostRequests;
}
BENCHMARK(BM_IconRowsAgainstRectangleRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zelvo::bench
