#include "app/app_main.h"

#include <QQmlEngine>
#include <QQuickWindow>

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
  host.window().setTitle(u"Zelvo"_s);
  host.setRootView(zelvo::app::rootViewUrl());
}
