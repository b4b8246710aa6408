#pragma once

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringView>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/providers/providers.h"

// What the frame-time benchmarks share: an application whose frames are rendered as soon as they
// are asked for, a QML page in a window of its own, and the statistics of frame times. Run them
// under Xvfb: xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb <benchmark>.

namespace zelvo::bench {

// Creates the process's QGuiApplication once: OpenGL, the basic render loop unless QSG_RENDER_LOOP
// names another, vsync off.
void ensureGuiApplication();

// A QML page that imports Zelvo, with its own provider container, filling a window; it speaks
// English whatever the machine's language.
class BenchPage {
 public:
  // `prepare` runs on the engine and its container before the page is created (extra image
  // providers, context objects, provider overrides).
  using Preparation = std::function<void(QQmlEngine&, Providers&)>;

  explicit BenchPage(const QByteArray& qml, QSize size = {1280, 800},
                     const Preparation& prepare = {});
  BenchPage(const BenchPage&) = delete;
  BenchPage& operator=(const BenchPage&) = delete;
  ~BenchPage();

  QQuickItem& root() const { return *root_; }
  Providers& providers() { return providers_; }
  QQuickWindow& window() { return window_; }
  // The item named `objectName` below the root; throws std::runtime_error when there is none.
  QQuickItem& item(QStringView objectName) const;

  // Asks for a frame and runs the event loop until it has been presented.
  void awaitFrame();
  // Runs `change`, then the event loop until a frame has been presented that was synchronised
  // while `ready` held; when it was presented. Throws std::runtime_error when none comes within a
  // minute.
  std::chrono::steady_clock::time_point presentedOnce(const std::function<void()>& change,
                                                      const std::function<bool()>& ready);
  // The same for stages that come one after another: for each, when the first frame synchronised
  // while it held was presented.
  std::vector<std::chrono::steady_clock::time_point> presentedInStages(
      const std::function<void()>& change, const std::vector<std::function<bool()>>& stages);

  // Moves `flickable` by `step` a frame from its start to its end; the milliseconds from each step
  // to its frame on screen.
  std::vector<double> scrollEndToEnd(QQuickItem& flickable, double step);
  // Moves `flickable` by `step` a frame, starting again at the top past the end, `count` times.
  std::vector<double> scrollFrames(QQuickItem& flickable, double step, int count);

 private:
  Providers providers_;
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> root_;
  int frames_ = 0;
};

// Runs `one` and `other` `times` times each, in alternating order so that neither always meets
// the machine (the database's file, the caches) as the other left it.
void alternate(int times, const std::function<void()>& one, const std::function<void()>& other);

// Whether `list` (a ListView, or none) holds rows that a frame would draw.
bool showsRows(const QQuickItem* list);

// The item named `name` in the visual tree below `item` (a list's or a repeater's rows are not
// among its QObject children), or none.
QQuickItem* shownItem(QQuickItem* item, QStringView name);

double median(std::vector<double> values);
// The value below which `fraction` (0 to 1) of the values lie.
double percentile(std::vector<double> values, double fraction);

// The process's resident memory in bytes, from /proc/self/statm.
double residentBytes();

}  // namespace zelvo::bench
