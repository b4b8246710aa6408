#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QLibrary>
#include <QQuickView>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/qt_scheduler.h"
#include "engine/app_host.h"
#include "engine/channel_link.h"
#include "engine/engine_project.h"
#include "engine/first_frame_trace.h"
#include "engine/frame_fit.h"
#include "engine/platform_start.h"
#include "engine/termination_signals.h"
#include "engine/window_reveal.h"

namespace zelvo::engine {

// How the program's window starts out, by its outer frame as the user sees it (the client area
// is smaller by the frame the window manager draws); sizes in logical pixels.
struct WindowSetup {
  QString title;
  QRect geometry;
  QSize minimumSize;  // empty for none
  // Made once the window is revealed: its first frame does not wait for the pictures.
  std::function<QIcon()> icon;
};

// The UI engine: the GUI application, the QML engine and the one view. It loads the application
// library, runs its entry and reveals the view at its first frame (engine/window_reveal.h).
class Engine final : private AppHost {
 public:
  // Qt parses only the program name (so that options such as -reverse stay with the program).
  // Without a display the program writes one line to standard error and exits with 1.
  explicit Engine(const char* programName);
  ~Engine() override;

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Loads the project, creates the hidden view as `setup` describes and runs the application's
  // entry. Returns false, after writing the reason to standard error, when the library or its
  // entry cannot be loaded or the entry's root view failed.
  bool start(EngineProject project, const WindowSetup& setup);
  // Runs the event loop until the window is closed, or until SIGTERM or SIGINT asks the program to
  // end, which then ends as a closed window does; returns the exit code (0 for those; 1 when a
  // root view set after start-up failed to load or the scene graph failed).
  int exec();

  // Shows the window now, drawn or not: a later start asked for it.
  void revealWindow();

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

  void fail();
  // Ends the event loop as closing the window does; asked before it runs, it never starts.
  void end();

  int argc_ = 1;
  char* argv_[2];
  std::optional<PlatformStartGuard> platformStart_;
  QGuiApplication application_;
  TerminationSignals terminationSignals_{[this] { end(); }};
  QStringList arguments_;
  ChannelLink channels_{&application_};
  QtScheduler scheduler_;
  QLibrary appLibrary_;
  std::unique_ptr<QQuickView> view_;
  std::unique_ptr<FrameFit> frameFit_;
  std::unique_ptr<WindowReveal> reveal_;
  std::unique_ptr<FirstFrameTrace> firstFrameTrace_;
  bool running_ = false;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace zelvo::engine
