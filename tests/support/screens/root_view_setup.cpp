#include "support/screens/root_view_setup.h"

#include "shared/routing/router.h"
#include "support/screen_stage.h"
#include "support/screens/shell_setup.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

QVariantMap prepareRootView(ScreenStage& stage) {
  installShellServices(stage);
  return {};
}

QVariantMap preparePageNotFound(ScreenStage& stage) {
  installShellServices(stage);
  stage.providers().get(appRouterProvider).go(u"/no/such/page"_s);
  return {};
}

}  // namespace zelvo::testing
