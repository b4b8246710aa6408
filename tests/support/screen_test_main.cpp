#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <cstdio>

#include "shared/design/fonts.h"

namespace {

// A view's own warning ("qrc:/qt/qml/Zelvo/X.qml:12: ReferenceError: ...") is a fault even where
// the test's checks pass: the binding or handler it names did nothing. It fails the test that is
// running; every message is printed as Qt prints it.
void failOnViewWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && message.startsWith(u"qrc:/")) {
    ADD_FAILURE() << "a view warned: " << message.toStdString();
  }
  std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

}  // namespace

// Screen tests run in offscreen windows drawn by the software scene graph, with the bundled fonts,
// so that they behave alike on every machine and need no display (a launcher that gives them one,
// to reach the desktop's accessibility bus, names its platform in ZELVO_SCREEN_TESTS_PLATFORM). Run
// with ZELVO_TESTS_OPENGL set (zelvo_add_opengl_lane), they draw on a display (Xvfb) on the OpenGL
// scene graph, as the application draws, with one thread drawing and animating so that virtual
// time decides frames.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsSet("ZELVO_TESTS_OPENGL")) {
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
      qputenv("QSG_RENDER_LOOP", "basic");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  } else {
    const QByteArray platform = qgetenv("ZELVO_SCREEN_TESTS_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArrayLiteral("offscreen") : platform);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  qInstallMessageHandler(&failOnViewWarnings);
  QGuiApplication application(argc, argv);
  if (!zelvo::registerZelvoFonts()) {
    std::fputs("the bundled fonts could not be registered\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
