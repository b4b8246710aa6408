#include <QQmlEngine>
#include <QtQuickTest>

#include "app/app_main.h"
#include "core/design/fonts.h"

// Gives each Qt Quick test of the localisation items the application's QML module and fonts.
class L10nQuickTestSetup : public QObject {
  Q_OBJECT

 public Q_SLOTS:
  void applicationAvailable() { zelvo::registerZelvoFonts(); }
  void qmlEngineAvailable(QQmlEngine* engine) { zelvo::app::addImportPaths(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(l10n_quick_tests, L10nQuickTestSetup)

#include "quick_test_main.moc"
