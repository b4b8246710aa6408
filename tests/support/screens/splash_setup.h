#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The splash of a first start: an empty data folder of the stage's own, secrets in memory. Its
// routing runs as in the program, so after the entrance (about 2 s of virtual time) the bar is
// filling on its way to "/welcome".
QVariantMap prepareSplashScreen(ScreenStage& stage);

}  // namespace zelvo::testing
