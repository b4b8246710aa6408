#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointer>
#include <QString>

#include "shared/screens/view_model.h"

namespace zelvo {

class Router;

// The way in and out of a developer page: back pops the page, or goes home when nothing lies
// beneath it (the page was opened by its address); other developer pages are pushed.
class DevPageModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ViewModel::ViewModel;

  Q_INVOKABLE void leave();
  Q_INVOKABLE void open(const QString& location);

 protected:
  void onAttached(Providers& providers) override;

 private:
  QPointer<Router> router_;
};

}  // namespace zelvo
