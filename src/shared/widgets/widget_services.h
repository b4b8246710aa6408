#pragma once

#include <QObject>
#include <memory>

class QQmlEngine;

namespace zelvo {

class Providers;
class Scheduler;

// What the Zv controls of one QML engine take from the provider container: the scheduler that
// times long presses. Made by installWidgetServices and owned by the engine.
class WidgetServices : public QObject {
  Q_OBJECT

 public:
  WidgetServices(std::shared_ptr<Scheduler> scheduler, QObject* parent);

  Scheduler& scheduler() const { return *scheduler_; }

  // The services installed on `engine`, or null when none are.
  static WidgetServices* of(const QQmlEngine* engine);

 private:
  std::shared_ptr<Scheduler> scheduler_;
};

// Gives a QML engine what the Zv controls draw and time with: the icon pictures (image://zvicon),
// the shadow and glow pictures (image://zvshadow) and the container's scheduler. Called once per
// engine, before it loads anything that shows a control: by the application and by the screen
// tests' stage.
void installWidgetServices(QQmlEngine& engine, Providers& providers);

}  // namespace zelvo
