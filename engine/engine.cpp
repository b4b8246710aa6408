#include "engine/engine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include "core/time/startup_trace.h"
#include "engine/texture_atlas.h"

namespace zelvo::engine {
namespace {

void reportError(const QString& text) {
  QTextStream(stderr) << "zelvo: " << text << Qt::endl;
}

}  // namespace

Engine::Engine(const char* programName)
    : argv_{const_cast<char*>(programName), nullptr},
      platformStart_(std::in_place),
      application_(argc_, argv_) {
  platformStart_.reset();
  markStartup("application made");
}

Engine::~Engine() {
  // The view and its QML objects use code from the application library: release them first.
  firstFrameTrace_.reset();
  reveal_.reset();
  frameFit_.reset();
  view_.reset();
}

bool Engine::start(EngineProject project, const WindowSetup& setup) {
  arguments_ = std::move(project.arguments);
  appLibrary_.setFileName(project.appLibraryPath);
  if (!appLibrary_.load()) {
    reportError(appLibrary_.errorString());
    return false;
  }
  markStartup("application library loaded");
  const auto entry = reinterpret_cast<AppEntry>(appLibrary_.resolve(kAppEntrySymbol));
  if (entry == nullptr) {
    reportError(appLibrary_.errorString());
    return false;
  }

  // The video output draws with OpenGL into the scene graph, on every platform.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  sizeTextureAtlas(QGuiApplication::primaryScreen()->devicePixelRatio());
  view_ = std::make_unique<QQuickView>();
  view_->setTitle(setup.title);
  frameFit_ = std::make_unique<FrameFit>(*view_, setup.geometry, setup.minimumSize);
  view_->setResizeMode(QQuickView::SizeRootObjectToView);
  view_->setColor(Qt::black);
  // Without a receiver Qt ends the process on a scene graph error; say why and exit with 1.
  QObject::connect(view_.get(), &QQuickWindow::sceneGraphError, view_.get(),
                   [this](QQuickWindow::SceneGraphError, const QString& message) {
                     reportError(message.simplified());
                     fail();
                   });
  reveal_ = std::make_unique<WindowReveal>(*view_, scheduler_);
  firstFrameTrace_ = std::make_unique<FirstFrameTrace>(*view_);
  if (setup.icon) {
    // A turn of the event loop later, so that the window system hears of the reveal first.
    reveal_->whenRevealed([this, icon = setup.icon] {
      QTimer::singleShot(0, view_.get(), [this, icon] { view_->setIcon(icon()); });
    });
  }
  markStartup("view made");
  entry(*this);
  return !failed_;
}

int Engine::exec() {
  if (failed_) {
    return 1;
  }
  if (ended_) {
    return 0;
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
  // The view's own load finds the types compiled and its imports resolved by this one; made
  // apart, so that the trace tells the loading of the types from the making of the items.
  const QQmlComponent types(view_->engine(), source);
  markStartup("root view types loaded");
  view_->setSource(source);
  markStartup("root view made");
  const auto errors = view_->errors();
  for (const auto& error : errors) {
    reportError(error.toString());
  }
  if (view_->status() != QQuickView::Ready) {
    fail();
    return false;
  }
  reveal_->contentReady();
  return true;
}

void Engine::revealWindow() {
  if (reveal_)
    reveal_->revealNow();
}

void Engine::fail() {
  failed_ = true;
  if (running_) {
    QCoreApplication::exit(1);
  }
}

void Engine::end() {
  ended_ = true;
  if (running_) {
    QCoreApplication::quit();
  }
}

}  // namespace zelvo::engine
