#include "bench/frame_bench.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/app_main.h"
#include "engine/texture_atlas.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/widgets/widget_services.h"
#include "support/fixed_system_locale.h"

namespace zelvo::bench {

void ensureGuiApplication() {
  static int argc = 1;
  static char name[] = "zelvo_bench";
  static char* argv[] = {name, nullptr};
  static const bool prepared = [] {
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) {
      qputenv("QSG_RENDER_LOOP", "basic");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    return true;
  }();
  // Left to the end of the process: tearing the platform down among static destructors crashes.
  static const QGuiApplication* application = [] {
    auto* made = new QGuiApplication(argc, argv);
    // The program's own atlas for small pictures (engine/texture_atlas.h).
    engine::sizeTextureAtlas(QGuiApplication::primaryScreen()->devicePixelRatio());
    return made;
  }();
  Q_UNUSED(prepared);
  Q_UNUSED(application);
}

BenchPage::BenchPage(const QByteArray& qml, QSize size, const Preparation& prepare) {
  // English, whatever the machine's language: the floors the pages are held against are English.
  providers_.override(systemLocaleProvider, std::shared_ptr<SystemLocale>(
                                                std::make_shared<testing::FixedSystemLocale>()));
  app::addImportPaths(engine_);
  installWidgetServices(engine_, providers_);
  if (prepare) {
    prepare(engine_, providers_);
  }
  QQmlComponent component(&engine_);
  component.setData(qml, QUrl::fromLocalFile(QStringLiteral("/zelvo_bench/Page.qml")));
  root_.reset(qobject_cast<QQuickItem*>(component.create()));
  if (!root_) {
    throw std::runtime_error(component.errorString().toStdString());
  }
  window_.resize(size);
  root_->setParentItem(window_.contentItem());
  root_->setSize(size);
  QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] { ++frames_; });
  window_.show();
  awaitFrame();
}

BenchPage::~BenchPage() {
  // The page goes before the window and the engine it was made with.
  root_.reset();
}

QQuickItem& BenchPage::item(QStringView objectName) const {
  if (root_->objectName() == objectName) {
    return *root_;
  }
  auto* found = root_->findChild<QQuickItem*>(objectName.toString());
  if (!found) {
    throw std::runtime_error("no item named " + objectName.toString().toStdString());
  }
  return *found;
}

void BenchPage::awaitFrame() {
  const int before = frames_;
  window_.update();
  while (frames_ == before) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // Outside a running event loop nothing deletes what was released with deleteLater (such as the
  // cells a view lets go of), which an application's loop would have deleted by now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::chrono::steady_clock::time_point BenchPage::presentedOnce(const std::function<void()>& change,
                                                               const std::function<bool()>& ready) {
  return presentedInStages(change, {ready}).front();
}

std::vector<std::chrono::steady_clock::time_point> BenchPage::presentedInStages(
    const std::function<void()>& change, const std::vector<std::function<bool()>>& stages) {
  std::vector<std::chrono::steady_clock::time_point> presented;
  presented.reserve(stages.size());
  // How many stages the frame being drawn shows, those presented before included.
  size_t synchronised = 0;
  // The basic render loop synchronises and swaps on this thread.
  const QMetaObject::Connection sync =
      QObject::connect(&window_, &QQuickWindow::beforeSynchronizing, &window_, [&] {
        synchronised = presented.size();
        while (synchronised < stages.size() && stages[synchronised]()) {
          ++synchronised;
        }
      });
  const QMetaObject::Connection swap =
      QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [&] {
        presented.resize(std::max(presented.size(), synchronised),
                         std::chrono::steady_clock::now());
      });
  change();
  window_.update();
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(60'000);  // also wakes the loop when nothing else does
  while (presented.size() < stages.size() && deadline.isActive()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  QObject::disconnect(sync);
  QObject::disconnect(swap);
  if (presented.size() < stages.size()) {
    throw std::runtime_error("the awaited frame never came");
  }
  return presented;
}

std::vector<double> BenchPage::scrollEndToEnd(QQuickItem& flickable, double step) {
  flickable.setProperty("contentY", 0);
  awaitFrame();
  const double end = flickable.property("contentHeight").toDouble() - flickable.height();
  std::vector<double> frames;
  frames.reserve(size_t(std::max(0.0, end / step)) + 1);
  for (double y = step; y <= end; y += step) {
    QElapsedTimer timer;
    timer.start();
    flickable.setProperty("contentY", y);
    awaitFrame();
    frames.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  return frames;
}

std::vector<double> BenchPage::scrollFrames(QQuickItem& flickable, double step, int count) {
  std::vector<double> frames;
  frames.reserve(size_t(count));
  for (int frame = 0; frame < count; ++frame) {
    const double end = flickable.property("contentHeight").toDouble() - flickable.height();
    double next = flickable.property("contentY").toDouble() + step;
    if (next > end) {
      next = 0;
    }
    QElapsedTimer timer;
    timer.start();
    flickable.setProperty("contentY", next);
    awaitFrame();
    frames.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  return frames;
}

void alternate(int times, const std::function<void()>& one, const std::function<void()>& other) {
  for (int time = 0; time < times; ++time) {
    if (time % 2 == 0) {
      one();
      other();
    } else {
      other();
      one();
    }
  }
}

bool showsRows(const QQuickItem* list) {
  if (list == nullptr || list->property("count").toInt() == 0) {
    return false;
  }
  const auto* content = list->property("contentItem").value<QQuickItem*>();
  if (content == nullptr) {
    return false;
  }
  for (const QQuickItem* child : content->childItems()) {
    if (child->isVisible() && child->height() > 0) {
      return true;
    }
  }
  return false;
}

QQuickItem* shownItem(QQuickItem* item, QStringView name) {
  if (item->objectName() == name) {
    return item;
  }
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = shownItem(child, name)) {
      return found;
    }
  }
  return nullptr;
}

double median(std::vector<double> values) {
  return percentile(std::move(values), 0.5);
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  const auto index = size_t(std::clamp(fraction, 0.0, 1.0) * double(values.size() - 1) + 0.5);
  return values[index];
}

double residentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) {
    return 0;
  }
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace zelvo::bench
