#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdio>

#include "core/design/fonts.h"

// The hollow shadows' picture tests run on a display (Xvfb) on the OpenGL scene graph, as the
// application draws, with one thread drawing and animating so that virtual time decides frames.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
    qputenv("QSG_RENDER_LOOP", "basic");
  }
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  QGuiApplication application(argc, argv);
  if (!zelvo::registerZelvoFonts()) {
    std::fputs("the bundled fonts could not be registered\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
