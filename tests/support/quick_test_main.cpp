#include <QQmlEngine>
#include <QtQuickTest>

#include "app/app_main.h"
#include "shared/design/fonts.h"

// Gives each Qt Quick test the application's fonts and QML module, as the entry does at start-up.
// The QML files of a program are those in its QUICK_TEST_SOURCE_DIR (zelvo_add_quick_test).
class ZelvoQuickTestSetup : public QObject {
  Q_OBJECT

 public Q_SLOTS:
  void applicationAvailable() { zelvo::registerZelvoFonts(); }
  void qmlEngineAvailable(QQmlEngine* engine) { zelvo::app::addImportPaths(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(zelvo_quick_tests, ZelvoQuickTestSetup)

#include "quick_test_main.moc"
