#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QMetaObject>

#include "shared/widgets/pressable.h"

namespace zelvo {

// The behaviour behind ZvSwitch: a pressable that shows `value` and reports the opposite through
// `changed` on a tap. It acts only while something listens to `changed`: a switch nobody can
// change takes no input (and ZvSwitch dims it). It holds no state of its own beyond what the
// caller shows through `value`.
class ZvSwitchBase : public ZvPressableBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

 public:
  explicit ZvSwitchBase(QQuickItem* parent = nullptr);

  bool value() const { return value_; }
  void setValue(bool value);

  void componentComplete() override;

 Q_SIGNALS:
  void changed(bool value);
  void valueChanged();

 protected:
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;

 private:
  // Turns taps into `changed` exactly while `changed` has a listener: the pressable acts while its
  // tap has one.
  void relayTapsWhileListened();

  bool value_ = false;
  QMetaObject::Connection relay_;
};

}  // namespace zelvo
