#include "engine/engine.h"

#include <QQmlEngine>
#include <QTextStream>

namespace zelvo::engine {
namespace {

void reportError(const QString& text) {
  QTextStream(stderr) << "zelvo: " << text << Qt::endl;
}

}  // namespace

Engine::Engine(const char* programName)
    : argv_{const_cast<char*>(programName), nullptr}, application_(argc_, argv_) {}

Engine::~Engine() {
  // The view and its QML objects use code from the application library: release them first.
  view_.reset();
}

bool Engine::start(EngineProject project, const QString& title, const QRect& geometry) {
  arguments_ = std::move(project.arguments);
  appLibrary_.setFileName(project.appLibraryPath);
  if (!appLibrary_.load()) {
    reportError(appLibrary_.errorString());
    return false;
  }
  const auto entry = reinterpret_cast<AppEntry>(appLibrary_.resolve(kAppEntrySymbol));
  if (entry == nullptr) {
    reportError(appLibrary_.errorString());
    return false;
  }

  view_ = std::make_unique<QQuickView>();
  view_->setTitle(title);
  view_->setGeometry(geometry);
  view_->setResizeMode(QQuickView::SizeRootObjectToView);
  view_->setColor(Qt::black);
  entry(*this);
  return !failed_;
}

int Engine::exec() {
  if (failed_) {
    return 1;
  }
  running_ = true;
  return QGuiApplication::exec();
}

QQmlEngine& Engine::qmlEngine() {
  return *view_->engine();
}

QQuickWindow& Engine::window() {
  return *view_;
}

const QStringList& Engine::arguments() const {
  return arguments_;
}

MessageChannels& Engine::channels() {
  return channels_.applicationChannels();
}

bool Engine::setRootView(const QUrl& source) {
  view_->setSource(source);
  const auto errors = view_->errors();
  for (const auto& error : errors) {
    reportError(error.toString());
  }
  if (view_->status() != QQuickView::Ready) {
    fail();
    return false;
  }
  showAfterFirstFrame();
  return true;
}

void Engine::fail() {
  failed_ = true;
  if (running_) {
    QCoreApplication::exit(1);
  }
}

// A window is only drawn once it is shown, so it is shown fully transparent and made opaque when
// its first frame has been presented: the user never sees an empty window.
void Engine::showAfterFirstFrame() {
  view_->setOpacity(0);
  QObject::connect(
      view_.get(), &QQuickWindow::frameSwapped, view_.get(),
      [view = view_.get()] { view->setOpacity(1); }, Qt::SingleShotConnection);
  view_->show();
}

}  // namespace zelvo::engine
