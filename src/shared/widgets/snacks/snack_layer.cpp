#include "shared/widgets/snacks/snack_layer.h"

#include <QQmlEngine>

#include "shared/widgets/snacks/snack_host.h"
#include "shared/widgets/widget_services.h"

namespace zelvo {

ZvSnackLayerBase::ZvSnackLayerBase(QQuickItem* parent) : QQuickItem(parent) {}

ZvSnackLayerBase::~ZvSnackLayerBase() {
  if (showing_) {
    host_->detachLayer(this);
  }
}

QAbstractItemModel* ZvSnackLayerBase::model() const {
  return showing_ ? host_ : nullptr;
}

void ZvSnackLayerBase::componentComplete() {
  QQuickItem::componentComplete();
  const WidgetServices* services = WidgetServices::of(qmlEngine(this));
  if (!services) {
    return;
  }
  host_ = &services->providers().get(snackHostProvider);
  showing_ = host_->attachLayer(this);
  if (showing_) {
    Q_EMIT modelChanged();
  }
}

}  // namespace zelvo
