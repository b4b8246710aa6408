#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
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
#include "core/design/icons/icon_image_provider.h"
#include "core/providers/providers.h"
#include "shared/widgets/widget_services.h"

using namespace Qt::Literals::StringLiterals;

// Frame times of a 20,000-row list scrolled from end to end, each row showing four icons, against
// the same list with four plain rectangles per row; and how often each distinct icon picture is
// drawn. Run under Xvfb: xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb.

namespace zelvo::bench {
namespace {

constexpr int kRows = 20'000;
constexpr int kRowHeight = 48;
// Three rows a frame: the list moves on at a brisk flick's pace and every frame makes new rows.
constexpr int kScrollStep = 3 * kRowHeight;
// Twelve icons in four colours, one colour per column: 48 distinct pictures.
constexpr int kIconKinds = 12;
constexpr int kDistinctKeys = kIconKinds * 4;

// The application of the benchmarks: frames rendered on the GUI thread as soon as asked for, never
// held back by the display's refresh.
void ensureGuiApplication() {
  static int argc = 1;
  static char name[] = "icon_bench";
  static char* argv[] = {name, nullptr};
  static const bool prepared = [] {
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    return true;
  }();
  // Left to the end of the process: tearing the platform down among static destructors crashes.
  static const QGuiApplication* application = new QGuiApplication(argc, argv);
  Q_UNUSED(prepared);
  Q_UNUSED(application);
}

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

// One list in a 1280 × 800 window, scrolled from end to end by kScrollStep a frame.
class ScrolledList {
 public:
  explicit ScrolledList(bool icons) {
    app::addImportPaths(engine_);
    installWidgetServices(engine_, providers_);
    engine_.removeImageProvider(QLatin1StringView(kZvIconProvider));
    provider_ = new CountingIconProvider;
    engine_.addImageProvider(QLatin1StringView(kZvIconProvider), provider_);

    QQmlComponent component(&engine_);
    component.setData(listSource(icons), QUrl(u"file:///icon_bench/IconList.qml"_s));
    list_.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!list_) {
      throw std::runtime_error(component.errorString().toStdString());
    }
    window_.resize(1280, 800);
    list_->setParentItem(window_.contentItem());
    list_->setSize(QSizeF(1280, 800));
    QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    window_.show();
    awaitFrame();
  }

  ScrolledList(const ScrolledList&) = delete;
  ScrolledList& operator=(const ScrolledList&) = delete;

  // The milliseconds from each scroll step to its frame on screen, top to bottom of the list.
  std::vector<double> scrollEndToEnd() {
    list_->setProperty("contentY", 0);
    awaitFrame();
    const double end = list_->property("contentHeight").toDouble() - list_->height();
    std::vector<double> frames;
    frames.reserve(size_t(end / kScrollStep) + 1);
    for (double y = kScrollStep; y <= end; y += kScrollStep) {
      QElapsedTimer timer;
      timer.start();
      list_->setProperty("contentY", y);
      awaitFrame();
      frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return frames;
  }

  QHash<QString, int> pictureRequests() const { return provider_->requests(); }

 private:
  void awaitFrame() {
    const int before = frames_;
    window_.update();
    while (frames_ == before) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
  }

  Providers providers_;
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> list_;
  CountingIconProvider* provider_ = nullptr;  // owned by the engine
  int frames_ = 0;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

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
