// The start-up benchmark's peer: the smallest Qt Quick program that shows a window the way the
// runner does. One rectangle in a 1280 × 800 view, revealed at its first frame by the engine's own
// reveal (transparent until then).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "core/time/qt_scheduler.h"
#include "core/time/startup_trace.h"
#include "engine/first_frame_trace.h"
#include "engine/window_reveal.h"

// Marks the steps the program shares with the application (core/time/startup_trace.h).
int main(int argc, char** argv) {
  zelvo::markStartup("main");
  QGuiApplication application(argc, argv);
  zelvo::markStartup("application made");
  QQuickView view;
  view.setTitle(QStringLiteral("Peer"));
  view.resize(1280, 800);
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setColor(Qt::black);
  zelvo::QtScheduler scheduler;
  zelvo::engine::WindowReveal reveal(view, scheduler);
  const zelvo::engine::FirstFrameTrace firstFrame(view);
  zelvo::markStartup("view made");

  QQmlComponent component(view.engine());
  component.setData("import QtQuick\nRectangle { color: \"#FF7A3D\" }", QUrl());
  auto* root = qobject_cast<QQuickItem*>(component.create());
  if (root == nullptr)
    return 1;
  view.setContent(QUrl(), &component, root);
  zelvo::markStartup("root view made");
  reveal.contentReady();
  return QGuiApplication::exec();
}
