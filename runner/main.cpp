#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "engine/engine.h"
#include "runner/command_line.h"
#include "runner/single_instance.h"
#include "runner/window_geometry.h"
#include "runner/window_service.h"

using namespace Qt::Literals::StringLiterals;

// Zelvo's program: hosts the engine, which loads the application library from data/ beside it.
int main(int argc, char* argv[]) {
  const zelvo::runner::InstanceGuard guard = zelvo::runner::guardThisInstance();
  if (guard.anotherRuns) {
    return 0;
  }

  zelvo::engine::Engine engine(argv[0]);

  const QDir programFolder(QCoreApplication::applicationDirPath());
  zelvo::engine::EngineProject project{
      .appLibraryPath = programFolder.filePath(u"data/app.so"_s),
      .arguments = zelvo::runner::argumentsAfterProgramName(argc, argv),
  };
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double scale = screen->devicePixelRatio();
  const QRect workArea = screen->availableGeometry();
  const zelvo::runner::WindowGeometry first = zelvo::runner::firstWindowGeometry(
      {.left = qRound(workArea.left() * scale),
       .top = qRound(workArea.top() * scale),
       .right = qRound((workArea.left() + workArea.width()) * scale),
       .bottom = qRound((workArea.top() + workArea.height()) * scale)},
      scale);
  const QRect geometry(first.x, first.y, first.width, first.height);

  // Served before the application's entry runs, and no longer once the window is going.
  const QString windowChannel = QString::fromLatin1(zelvo::engine::kWindowChannel);
  engine.platformChannels().setHandler(
      windowChannel, [&engine](const QString& method, const QVariant& arguments) {
        return zelvo::runner::handleWindowCall(engine.mainWindow(), method, arguments);
      });
  if (!engine.start(std::move(project), u"Zelvo"_s, geometry)) {
    engine.platformChannels().setHandler(windowChannel, nullptr);
    return 1;
  }
  if (guard.instance) {
    guard.instance->listen([&engine] { zelvo::runner::bringToFront(*engine.mainWindow()); });
  }
  const int exitCode = engine.exec();
  engine.platformChannels().setHandler(windowChannel, nullptr);
  return exitCode;
}
