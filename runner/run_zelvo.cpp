#include "runner/run_zelvo.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "core/time/qt_scheduler.h"
#include "core/time/startup_trace.h"
#include "engine/engine.h"
#include "runner/command_line.h"
#include "runner/single_instance.h"
#include "runner/window_geometry.h"
#include "runner/window_icon.h"
#include "runner/window_service.h"

#ifdef Q_OS_WIN
#include "runner/win32/display.h"
#endif

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

#ifdef Q_OS_WIN
constexpr auto kAppLibrary = u"data/app.dll";
#else
constexpr auto kAppLibrary = u"data/app.so";
#endif

// The window cannot be made smaller than this, in logical pixels. On Windows the native layer
// answers the system's size query itself, in physical pixels at the window's DPI.
#ifdef Q_OS_WIN
constexpr QSize kMinimumWindowSize;
#else
constexpr QSize kMinimumWindowSize(360, 640);
#endif

// Where the first window goes, frame included. On Windows the native layer places it on the
// primary monitor's work area at that monitor's own DPI, which Qt's screen list may not match.
QRect firstWindowRect() {
#ifdef Q_OS_WIN
  const WindowGeometry first = win32::firstWindowGeometryOnPrimaryWorkArea();
#else
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const double scale = screen.devicePixelRatio();
  const QRect workArea = screen.availableGeometry();
  const WindowGeometry first =
      firstWindowGeometry({.left = qRound(workArea.left() * scale),
                           .top = qRound(workArea.top() * scale),
                           .right = qRound((workArea.left() + workArea.width()) * scale),
                           .bottom = qRound((workArea.top() + workArea.height()) * scale)},
                          scale);
#endif
  return {first.x, first.y, first.width, first.height};
}

#ifndef Q_OS_WIN
// The folder the application keeps its data in, found before the application object exists: named
// after the program, as that object would name it.
QString dataFolder(const char* programPath) {
  QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(programPath)).fileName());
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
#endif

}  // namespace

int runZelvo(int argc, char** argv) {
  markStartup("main");
#ifdef Q_OS_WIN
  // wWinMain has claimed the single instance already; a second start raises the first itself.
  const InstanceGuard guard;
#else
  const InstanceGuard guard = guardThisInstance(dataFolder(argv[0]));
#endif
  if (guard.anotherRuns) {
    return 0;
  }

  engine::Engine engine(argv[0]);

  const QDir programFolder(QCoreApplication::applicationDirPath());
  engine::EngineProject project{
      .appLibraryPath = programFolder.filePath(QString::fromUtf16(kAppLibrary)),
      .arguments = argumentsAfterProgramName(argc, argv),
  };

  // Served before the application's entry runs, and no longer once the window is going.
  const QString windowChannel = QString::fromLatin1(engine::kWindowChannel);
  engine.platformChannels().setHandler(
      windowChannel, [&engine](const QString& method, const QVariant& arguments) {
        return handleWindowCall(engine.mainWindow(), method, arguments);
      });
  const engine::WindowSetup window{
      .title = u"Zelvo"_s,
      .geometry = firstWindowRect(),
      .minimumSize = kMinimumWindowSize,
      .icon = &windowIcon,
  };
  if (!engine.start(std::move(project), window)) {
    engine.platformChannels().setHandler(windowChannel, nullptr);
    return 1;
  }
  if (guard.instance) {
    guard.instance->listen(
        [&engine] {
          engine.revealWindow();
          bringToFront(*engine.mainWindow());
        },
        std::make_shared<QtScheduler>());
  }
  const int exitCode = engine.exec();
  engine.platformChannels().setHandler(windowChannel, nullptr);
  return exitCode;
}

}  // namespace zelvo::runner
