/*
 * Links a developer page to the router, which is taken on attachment and held weakly; before that,
 * or once the router is gone, both actions do nothing.
 */
#include "features/dev/dev_page_model.h"

#include "core/providers/providers.h"
#include "shared/routing/router.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

void DevPageModel::onAttached(Providers& providers) {
  router_ = &providers.get(appRouterProvider);
}

void DevPageModel::leave() {
  if (router_ == nullptr) {
    return;
  }
  router_->back(u"/home"_s);
}

void DevPageModel::open(const QString& location) {
  if (router_ != nullptr) {
    router_->push(location);
  }
}

}  // namespace zelvo
