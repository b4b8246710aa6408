#pragma once

#include <QString>
#include <QStringList>

namespace zelvo::engine {

// What the engine loads: the application library and the arguments handed to it.
struct EngineProject {
  QString appLibraryPath;  // the application library, normally data/app.so beside the runner
  QStringList arguments;   // the command-line arguments after the program name
};

}  // namespace zelvo::engine
