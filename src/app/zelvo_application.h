#pragma once

#include <QObject>
#include <memory>

#include "core/providers/providers.h"
#include "qcoro/qcorotask.h"
#include "shared/design/fonts.h"

class QQmlComponent;

namespace zelvo::engine {
class AppHost;
}

namespace zelvo::app {

// The running application: the dependency container of the process and the start-up that mounts
// the root view once the preferences are loaded. Owned by the window, so it lives until the view
// and its QML engine are gone.
class ZelvoApplication : public QObject {
  Q_OBJECT

 public:
  explicit ZelvoApplication(engine::AppHost& host);
  ~ZelvoApplication() override;

  // Starts compiling the root view's types on the QML engine's loader thread, reads the system's
  // fonts and loads the preferences off the UI thread meanwhile, makes the preferences the
  // container's settings, lets the QML singletons follow the chosen language, registers the fonts
  // of its script and then sets the root view. The other bundled fonts follow the first frame.
  QCoro::Task<> start();

 private:
  // Once the first frame is on screen: registers the bundled families of `otherScript`.
  void finishAfterFirstFrame(FontScript otherScript);

  engine::AppHost& host_;
  Providers providers_;
  // The root view's types, loading while the preferences are read; dropped once the view is set.
  std::unique_ptr<QQmlComponent> rootViewTypes_;
  QMetaObject::Connection firstFrame_;
};

}  // namespace zelvo::app
