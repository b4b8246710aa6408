#include "shared/widgets/selection/switch_base.h"

#include <QMetaMethod>

namespace zelvo {

ZvSwitchBase::ZvSwitchBase(QQuickItem* parent) : ZvPressableBase(parent) {}

void ZvSwitchBase::setValue(bool value) {
  if (value == value_) {
    return;
  }
  value_ = value;
  Q_EMIT valueChanged();
}

void ZvSwitchBase::componentComplete() {
  relayTapsWhileListened();
  ZvPressableBase::componentComplete();
}

// As in the pressable, the listeners are counted again on the next turn of the event loop, ahead
// of the pressable's own count of its tap handlers.
void ZvSwitchBase::connectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&ZvSwitchBase::changed)) {
    QMetaObject::invokeMethod(this, &ZvSwitchBase::relayTapsWhileListened, Qt::QueuedConnection);
  }
  ZvPressableBase::connectNotify(signal);
}

void ZvSwitchBase::disconnectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&ZvSwitchBase::changed)) {
    QMetaObject::invokeMethod(this, &ZvSwitchBase::relayTapsWhileListened, Qt::QueuedConnection);
  }
  ZvPressableBase::disconnectNotify(signal);
}

void ZvSwitchBase::relayTapsWhileListened() {
  // receivers() counts the listeners there are now, QML handlers included; isSignalConnected()
  // would go on answering yes for a QML handler that has been dropped.
  const bool listened = receivers(SIGNAL(changed(bool))) > 0;
  if (listened && !relay_) {
    relay_ = connect(this, &ZvPressableBase::tap, this, [this] { Q_EMIT changed(!value_); });
  } else if (!listened && relay_) {
    disconnect(relay_);
  }
}

}  // namespace zelvo
