#pragma once

#include <QGuiApplication>
#include <QLibrary>
#include <QQuickView>
#include <QRect>
#include <memory>

#include "engine/app_host.h"
#include "engine/channel_link.h"
#include "engine/engine_project.h"

namespace zelvo::engine {

// The UI engine: the GUI application, the QML engine and the one view. It loads the application
// library, runs its entry and shows the view once the first frame has been drawn.
class Engine final : private AppHost {
 public:
  // Qt parses only the program name (so that options such as -reverse stay with the program).
  explicit Engine(const char* programName);
  ~Engine() override;

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Loads the project, creates the hidden view with the given title and geometry in logical
  // pixels and runs the application's entry. Returns false, after writing the reason to standard
  // error, when the library or its entry cannot be loaded or the entry's root view failed.
  bool start(EngineProject project, const QString& title, const QRect& geometry);
  // Runs the event loop until the window is closed; returns the exit code (1 when a root view set
  // after start-up failed to load).
  int exec();

  // The program's one window, once start() has made it.
  QWindow* mainWindow() const { return view_.get(); }

  // The runner's end of the channels: the window service is served here.
  MessageChannels& platformChannels() { return channels_.platformChannels(); }

 private:
  QQmlEngine& qmlEngine() override;
  QQuickWindow& window() override;
  const QStringList& arguments() const override;
  bool setRootView(const QUrl& source) override;
  MessageChannels& channels() override;

  void showAfterFirstFrame();
  void fail();

  int argc_ = 1;
  char* argv_[2];
  QGuiApplication application_;
  QStringList arguments_;
  ChannelLink channels_{&application_};
  QLibrary appLibrary_;
  std::unique_ptr<QQuickView> view_;
  bool running_ = false;
  bool failed_ = false;
};

}  // namespace zelvo::engine
