#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QQuickItem>
#include <vector>

#include "bench/frame_bench.h"

// Frame times while a dialog opens over a page of 10,000 rows: the scrim blurring the page behind
// it against a scrim that only tints. Each opening is the dialog's 240 ms entry, frame by frame.

namespace zelvo::bench {
namespace {

constexpr int kOpenings = 20;
constexpr int kFramesPerOpening = 20;

QByteArray dialogPage(bool blur) {
  return QByteArray(R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  color: "#08080B"
  property var shown
  function openDialog() { shown = ZvOverlays.showDialog(dialog) }
  function closeDialogs() { shown.close(null) }
  Component {
    id: dialog
    ZvDialog {
      icon: ZvIcons.trash
      tone: ZvDialogTone.Danger
      title: "Delete account?"
      message: "Its catalogue and guide are removed from this device."
      actions: [ ZvButton { label: "Cancel"; variant: ZvButtonVariant.Ghost; size: ZvButtonSize.Md; onTap: {} }, ZvButton { label: "Delete"; variant: ZvButtonVariant.Destructive; size: ZvButtonSize.Md; onTap: {} } ]
    }
  }
  ListView {
    id: list
    anchors.fill: parent
    model: 10000
    delegate: Rectangle {
      required property int index
      width: ListView.view.width
      height: 64
      color: index % 2 ? "#17171E" : "#20202A"
      Rectangle { x: 24; y: 12; width: 40; height: 40; radius: 12; color: Qt.hsla(index / 50 % 1, 0.6, 0.5, 1) }
      Text { x: 80; y: 14; text: "Row " + index; color: "#F5F1EB" }
    }
  }
  ZvOverlayLayer {
    anchors.fill: parent
    backdrop: list
    blurScrim: )") +
         (blur ? "true" : "false") + "\n  }\n}\n";
}

// Opens the dialog, draws the frames of its entry, then closes it and lets it leave.
std::vector<double> openingFrames(BenchPage& page) {
  std::vector<double> frames;
  QMetaObject::invokeMethod(&page.root(), "openDialog");
  for (int frame = 0; frame < kFramesPerOpening; ++frame) {
    QElapsedTimer timer;
    timer.start();
    page.awaitFrame();
    frames.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  QMetaObject::invokeMethod(&page.root(), "closeDialogs");
  for (int frame = 0; frame < kFramesPerOpening; ++frame) {
    page.awaitFrame();
  }
  return frames;
}

void BM_DialogOverLongPage(benchmark::State& state) {
  ensureGuiApplication();
  BenchPage blurred(dialogPage(true));
  BenchPage tinted(dialogPage(false));
  std::vector<double> blurFrames;
  std::vector<double> tintFrames;
  for (auto _ : state) {
    for (int opening = 0; opening < kOpenings; ++opening) {
      const std::vector<double> blur = openingFrames(blurred);
      const std::vector<double> tint = openingFrames(tinted);
      blurFrames.insert(blurFrames.end(), blur.begin(), blur.end());
      tintFrames.insert(tintFrames.end(), tint.begin(), tint.end());
    }
    state.SetIterationTime(median(blurFrames) / 1000);
  }
  state.counters["blur_median_ms"] = median(blurFrames);
  state.counters["tint_median_ms"] = median(tintFrames);
  state.counters["vs_tint"] = median(blurFrames) / median(tintFrames);
}
BENCHMARK(BM_DialogOverLongPage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
