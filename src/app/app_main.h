#pragma once

#include <QUrl>

class QQmlEngine;

namespace zelvo::engine {
class AppHost;
}

namespace zelvo::app {

// Makes the application's QML module importable in the given engine.
void addImportPaths(QQmlEngine& engine);

// The root view of the application.
QUrl rootViewUrl();

}  // namespace zelvo::app

// The application library's entry, run once by the engine.
extern "C" Q_DECL_EXPORT void zelvoAppMain(zelvo::engine::AppHost& host);
