#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "engine/engine.h"
#include "runner/command_line.h"
#include "runner/window_geometry.h"

using namespace Qt::Literals::StringLiterals;

// Zelvo's program: hosts the engine, which loads the application library from data/ beside it.
int main(int argc, char* argv[]) {
  zelvo::engine::Engine engine(argv[0]);

  const QDir programFolder(QCoreApplication::applicationDirPath());
  zelvo::engine::EngineProject project{
      .appLibraryPath = programFolder.filePath(u"data/app.so"_s),
      .arguments = zelvo::runner::argumentsAfterProgramName(argc, argv),
  };
  const QRect geometry =
      zelvo::runner::firstWindowGeometry(QGuiApplication::primaryScreen()->availableGeometry());

  if (!engine.start(std::move(project), u"Zelvo"_s, geometry)) {
    return 1;
  }
  return engine.exec();
}
