#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdio>

#include "core/design/fonts.h"

// Screen tests run in offscreen windows drawn by the software scene graph, with the bundled fonts,
// so that they behave alike on every machine and need no display.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QGuiApplication application(argc, argv);
  if (!zelvo::registerZelvoFonts()) {
    std::fputs("the bundled fonts could not be registered\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
