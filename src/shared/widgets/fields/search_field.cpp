#include "shared/widgets/fields/search_field.h"

#include <QMetaMethod>

namespace zelvo {

ZvSearchFieldBase::ZvSearchFieldBase(QQuickItem* parent) : QQuickItem(parent) {}

void ZvSearchFieldBase::componentComplete() {
  QQuickItem::componentComplete();
  updateVoiceOffered();
}

// Qt may tell of a connection while it holds its own lock, when no QObject function may be called:
// the handlers are counted again on the next turn of the event loop.
void ZvSearchFieldBase::connectNotify(const QMetaMethod& signal) {
  QQuickItem::connectNotify(signal);
  if (isComponentComplete()) {
    QMetaObject::invokeMethod(this, &ZvSearchFieldBase::updateVoiceOffered, Qt::QueuedConnection);
  }
}

void ZvSearchFieldBase::disconnectNotify(const QMetaMethod& signal) {
  QQuickItem::disconnectNotify(signal);
  if (isComponentComplete()) {
    QMetaObject::invokeMethod(this, &ZvSearchFieldBase::updateVoiceOffered, Qt::QueuedConnection);
  }
}

void ZvSearchFieldBase::updateVoiceOffered() {
  const bool offered = receivers(SIGNAL(voice())) > 0;
  if (offered != voiceOffered_) {
    voiceOffered_ = offered;
    Q_EMIT voiceOfferedChanged();
  }
}

}  // namespace zelvo
