#include "support/screens/dev_pages_setup.h"

#include "shared/routing/router.h"
#include "support/screen_stage.h"
#include "support/screens/shell_setup.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

QVariantMap prepareDevFoundations(ScreenStage& stage) {
  installShellServices(stage);
  stage.providers().get(appRouterProvider).go(u"/dev/foundations"_s);
  return {};
}

QVariantMap prepareDevGallery(ScreenStage& stage) {
  installShellServices(stage);
  stage.providers().get(appRouterProvider).go(u"/dev/gallery"_s);
  return {};
}

}  // namespace zelvo::testing
