#include "app/app_main.h"

#include <QQmlEngine>

#include "app/zelvo_application.h"
#include "core/async/detached_task.h"
#include "engine/app_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::app {

void addImportPaths(QQmlEngine& engine) {
  engine.addImportPath(u"qrc:/qt/qml"_s);
}

QUrl rootViewUrl() {
  return QUrl(u"qrc:/qt/qml/Zelvo/ZelvoApp.qml"_s);
}

}  // namespace zelvo::app

void zelvoAppMain(zelvo::engine::AppHost& host) {
  zelvo::app::addImportPaths(host.qmlEngine());
  // The application belongs to the window; its start-up sets the root view when it is ready.
  auto* application = new zelvo::app::ZelvoApplication(host);
  zelvo::runDetached(application->start(), "application start-up");
}
