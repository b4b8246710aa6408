#pragma once

#include <QStringList>

#include "core/channels/message_channels.h"

class QQmlEngine;
class QQuickWindow;
class QUrl;

namespace zelvo::engine {

// What the engine offers the application library while its entry runs. The engine owns the
// window and the QML engine; the application sets its root view and may keep the references for
// as long as the process runs.
class AppHost {
 public:
  virtual ~AppHost() = default;

  virtual QQmlEngine& qmlEngine() = 0;
  virtual QQuickWindow& window() = 0;
  // The command-line arguments after the program name, as UTF-8 decoded text.
  virtual const QStringList& arguments() const = 0;
  // Loads the root view from a QML file and shows the window once its first frame is drawn. The
  // entry may call it later, after asynchronous start-up work; the window stays hidden until then.
  // Returns false when the view cannot be created: the program then ends with exit code 1.
  virtual bool setRootView(const QUrl& source) = 0;
  // The channels to the runner's platform code, e.g. "app.zelvo.player/window".
  virtual MessageChannels& channels() = 0;
};

// The application library exports this symbol with C linkage: `void zelvoAppMain(AppHost&)`.
inline constexpr char kAppEntrySymbol[] = "zelvoAppMain";
using AppEntry = void (*)(AppHost&);

}  // namespace zelvo::engine
