#include <QQmlEngine>
#include <QtQuickTest>

#include "app/app_main.h"

// Gives each Qt Quick test the application's QML module, as the engine does at start-up.
class QuickTestSetup : public QObject {
  Q_OBJECT

 public Q_SLOTS:
  void qmlEngineAvailable(QQmlEngine* engine) { zelvo::app::addImportPaths(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(app_quick_tests, QuickTestSetup)

#include "quick_test_main.moc"
