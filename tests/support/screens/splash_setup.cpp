/*
 * Gives the stage its own folders and in-memory secrets, nothing more.
 */
#include "support/screens/splash_setup.h"

#include "support/screens/stage_data.h"

namespace zelvo::testing {

QVariantMap prepareSplashScreen(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  return {};
}

}  // namespace zelvo::testing
