#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/app_main.h"
#include "core/providers/providers.h"
#include "shared/widgets/widget_services.h"

// Frame times of shadows and the frosted glass while a page scrolls, each against the same page
// without the effect. Run under Xvfb with OpenGL:
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb build/.../bench/effects_bench
// A frame is the time between two presented frames with vsync off, the page moved by a fixed step
// before each; the counters give the median frame of each page and their ratio.

namespace zelvo::bench {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 240;
constexpr qreal kScrollStep = 23;

void ensureGuiApplication() {
  static int argc = 1;
  static char name[] = "effects_bench";
  static char* argv[] = {name, nullptr};
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setSwapInterval(0);
  QSurfaceFormat::setDefaultFormat(format);
  // Left to the end of the process: destroyed among the statics, it would outlive the windowing
  // system's connection it tears down.
  static auto* application = new QGuiApplication(argc, argv);
  Q_UNUSED(application);
}

// 300 cards of 170 × 250 in six columns, each with a resting card's shadow or none.
QByteArray cardsPage(bool shadows) {
  const QByteArray shadow = shadows ? R"(
          ZvShadow { anchors.fill: parent; radius: 16; color: "#CC000000"; offsetY: 12; blur: 28
                     spread: -12 })"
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

// One page in its own window, scrolled a step per frame.
class Page {
 public:
  explicit Page(const QByteArray& qml) {
    app::addImportPaths(engine_);
    installWidgetServices(engine_, providers_);
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl::fromLocalFile(QStringLiteral("/effects_bench/Page.qml")));
    root_.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!root_) {
      throw std::runtime_error(component.errorString().toStdString());
    }
    root_->setParentItem(window_.contentItem());
    root_->setSize(QSizeF(1280, 800));
    scroller_ = root_->findChild<QQuickItem*>(QStringLiteral("scroller"));
    window_.resize(1280, 800);
    window_.show();
    QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] {
      if (waiting_) {
        waiting_->quit();
      }
    });
  }

  // The times between `count` presented frames, in milliseconds.
  std::vector<double> scroll(int count) {
    std::vector<double> frames;
    frames.reserve(count);
    nextFrame();
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < count; ++frame) {
      nextFrame();
      frames.push_back(double(timer.nsecsElapsed()) / 1e6);
      timer.restart();
    }
    return frames;
  }

 private:
  void nextFrame() {
    const qreal end = scroller_->property("contentHeight").toReal() - scroller_->height();
    qreal next = scroller_->property("contentY").toReal() + kScrollStep;
    if (next > end) {
      next = 0;
    }
    scroller_->setProperty("contentY", next);
    window_.update();
    QEventLoop loop;
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
  }

  Providers providers_;
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> root_;
  QQuickItem* scroller_ = nullptr;
  QEventLoop* waiting_ = nullptr;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Scrolls the page with the effect and the page without it in turns; the iteration time is the
// effect's frames.
void compareScrolling(benchmark::State& state, const QByteArray& withEffect,
                      const QByteArray& without) {
  ensureGuiApplication();
  Page subject(withEffect);
  Page floor(without);
  subject.scroll(kWarmUpFrames);
  floor.scroll(kWarmUpFrames);
  std::vector<double> subjectFrames;
  std::vector<double> floorFrames;
  for (auto _ : state) {
    const std::vector<double> frames = subject.scroll(kMeasuredFrames);
    const std::vector<double> floorRun = floor.scroll(kMeasuredFrames);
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
