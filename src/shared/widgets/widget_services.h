#pragma once

#include <QObject>
#include <memory>

class QQmlEngine;

namespace zelvo {

class ChromeInsets;
class Providers;
class Scheduler;

// What the Zv controls of one QML engine take from the provider container: the scheduler that
// times long presses and snacks, the chrome insets that the shell publishes, and the container
// itself for the per-container services of the overlays. Made by installWidgetServices and owned
// by the engine; the container outlives the engine.
class WidgetServices : public QObject {
  Q_OBJECT

 public:
  WidgetServices(Providers& providers, QObject* parent);

  Scheduler& scheduler() const { return *scheduler_; }
  ChromeInsets& chromeInsets() const { return *chromeInsets_; }
  Providers& providers() const { return providers_; }

  // The services installed on `engine`, or null when none are.
  static WidgetServices* of(const QQmlEngine* engine);

 private:
  Providers& providers_;
  std::shared_ptr<Scheduler> scheduler_;
  std::shared_ptr<ChromeInsets> chromeInsets_;
};

// Gives a QML engine what the Zv controls draw and time with: the icon pictures (image://zvicon),
// the shadow and glow pictures (image://zvshadow, image://zvambient) and the container's scheduler,
// and makes assistive technology read the pressable controls as ZvPressableAccessible. Called once
// per engine, before it loads anything that shows a control: by the application and by the screen
// tests' stage.
void installWidgetServices(QQmlEngine& engine, Providers& providers);

}  // namespace zelvo
