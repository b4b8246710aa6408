#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

// The video view's tests run twice: offscreen on the software scene graph, and, with
// ZELVO_TESTS_OPENGL set (zelvo_add_opengl_lane), on a display (Xvfb) on the OpenGL scene graph, as
// the application draws.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsSet("ZELVO_TESTS_OPENGL")) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
