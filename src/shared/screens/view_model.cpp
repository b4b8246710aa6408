#include "shared/screens/view_model.h"

#include <QQmlEngine>

#include "shared/widgets/widget_services.h"

namespace zelvo {

ViewModel::ViewModel(QObject* parent) : QObject(parent) {}

void ViewModel::attach(Providers& providers) {
  if (attached_) {
    return;
  }
  attached_ = true;
  onAttached(providers);
}

void ViewModel::componentComplete() {
  if (const WidgetServices* services = WidgetServices::of(qmlEngine(this))) {
    attach(services->providers());
  }
}

}  // namespace zelvo
