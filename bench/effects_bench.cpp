#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QQuickItem>
#include <vector>

#include "bench/frame_bench.h"

// Frame times of shadows and the frosted glass while a page scrolls, each against the same page
// without the effect, under Xvfb (see frame_bench.h). A frame is the time from moving the page by
// a fixed step to the frame on screen; the counters give the median frame of each page and their
// ratio.

namespace zelvo::bench {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 240;
constexpr qreal kScrollStep = 23;

// 300 cards of 170 × 250 in six columns, each with a resting card's shadow or none, drawn as a
// grid of posters draws them: each card covers its box but for its corners, and the shadows of
// the cards at rest are drawn together before all the cards.
QByteArray cardsPage(bool shadows) {
  const QByteArray shadow = shadows ? R"(
            ZvShadow { anchors.fill: parent; radius: 16; color: "#CC000000"; offsetY: 12; blur: 28
                       spread: -12; opaqueShape: true; batched: true })"
                                    : "";
  return R"(
import QtQuick
import Zelvo
Rectangle {
  color: "#3A3A48"
  Flickable {
    objectName: "scroller"
    anchors.fill: parent
    contentHeight: grid.height
    ZvShadowBatch {
      width: grid.width
      height: grid.height
      Grid {
        id: grid
        columns: 6
        spacing: 36
        padding: 40
        Repeater {
          model: 300
          Item {
            required property int index
            width: 170
            height: 250)" +
         shadow + R"(
            Rectangle { anchors.fill: parent; radius: 16; color: Qt.hsla(index / 300, 0.45, 0.35, 1) }
          }
        }
      }
    }
  }
})";
}

// A long list of rows scrolling under an 88-pixel bar of glass that blurs it, or only tints.
QByteArray glassPage(bool blur) {
  return QByteArray(R"(
import QtQuick
import Zelvo
Rectangle {
  color: "#08080B"
  ListView {
    id: list
    objectName: "scroller"
    anchors.fill: parent
    model: 5000
    delegate: Rectangle {
      required property int index
      width: ListView.view.width
      height: 64
      color: index % 2 ? "#17171E" : "#20202A"
      Rectangle { x: 24; y: 12; width: 40; height: 40; radius: 12; color: Qt.hsla(index / 50 % 1, 0.6, 0.5, 1) }
      Rectangle { x: 80; y: 18; width: 200 + index % 7 * 40; height: 12; radius: 6; color: "#F5F1EB" }
      Rectangle { x: 80; y: 38; width: 120 + index % 5 * 30; height: 8; radius: 4; color: "#8E8A97" }
    }
  }
  ZvGlass { width: parent.width; height: 88; radius: 0; backdrop: )") +
         (blur ? "list" : "null") + " }\n}\n";
}

// Scrolls the page with the effect and the page without it in turns; the iteration time is the
// effect's frames.
void compareScrolling(benchmark::State& state, const QByteArray& withEffect,
                      const QByteArray& without) {
  ensureGuiApplication();
  BenchPage subject(withEffect);
  BenchPage floor(without);
  QQuickItem& subjectScroller = subject.item(u"scroller");
  QQuickItem& floorScroller = floor.item(u"scroller");
  subject.scrollFrames(subjectScroller, kScrollStep, kWarmUpFrames);
  floor.scrollFrames(floorScroller, kScrollStep, kWarmUpFrames);
  std::vector<double> subjectFrames;
  std::vector<double> floorFrames;
  for (auto _ : state) {
    const std::vector<double> frames =
        subject.scrollFrames(subjectScroller, kScrollStep, kMeasuredFrames);
    const std::vector<double> floorRun =
        floor.scrollFrames(floorScroller, kScrollStep, kMeasuredFrames);
    subjectFrames.insert(subjectFrames.end(), frames.begin(), frames.end());
    floorFrames.insert(floorFrames.end(), floorRun.begin(), floorRun.end());
    state.SetIterationTime(median(frames) / 1000);
  }
  const double subjectMedian = median(subjectFrames);
  const double floorMedian = median(floorFrames);
  state.counters["median_ms"] = subjectMedian;
  state.counters["floor_median_ms"] = floorMedian;
  state.counters["vs_floor"] = subjectMedian / floorMedian;
}

void BM_CardShadowsScrolling(benchmark::State& state) {
  compareScrolling(state, cardsPage(true), cardsPage(false));
}
BENCHMARK(BM_CardShadowsScrolling)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_GlassBlurOverScrollingList(benchmark::State& state) {
  compareScrolling(state, glassPage(true), glassPage(false));
}
BENCHMARK(BM_GlassBlurOverScrollingList)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
