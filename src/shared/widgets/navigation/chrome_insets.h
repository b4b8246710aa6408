#pragma once

#include <QtQml/qqml.h>

#include <QObject>
#include <limits>

#include "core/providers/providers.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

// How much of the window's bottom edge the application's chrome covers: the bottom bar with its
// margin, or 0 without one. The shell sets it; overlays that sit at the bottom (the snack message)
// read it to stay clear of the bar. In QML it is the singleton ZvChromeInsets of the engine's
// container (see ChromeInsetsForeign).
class ChromeInsets : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal bottom READ bottom WRITE setBottom NOTIFY bottomChanged)

 public:
  using QObject::QObject;

  qreal bottom() const { return bottom_; }
  // Notifies only when the value changes; a value that is not a number always counts as a change.
  void setBottom(qreal bottom);

  // The instance of the container whose widget services `qmlEngine` has.
  static ChromeInsets* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

 Q_SIGNALS:
  void bottomChanged();

 private:
  qreal bottom_ = 0;
};

// Makes the container's ChromeInsets QML's singleton ZvChromeInsets. Qt 6.4 constructs a fresh
// object of its own for a singleton type that has a default constructor, passing over its create()
// factory, and the shell's value would then never reach the container; it calls the factory of a
// foreign declaration.
struct ChromeInsetsForeign {
  Q_GADGET
  QML_FOREIGN(zelvo::ChromeInsets)
  QML_NAMED_ELEMENT(ZvChromeInsets)
  QML_SINGLETON

 public:
  static ChromeInsets* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine) {
    return ChromeInsets::create(qmlEngine, jsEngine);
  }
};

// One per container: what the shell and the overlays of its windows share.
inline const Provider<ChromeInsets> chromeInsetsProvider{
    [](Providers&) { return std::make_shared<ChromeInsets>(); }};

}  // namespace zelvo
