#pragma once

#include <QVariantMap>

#include "support/screen_stage.h"

namespace zelvo::testing {

// Serves the media gallery's pictures from a loopback server that lives as long as the stage;
// returns the page's initial properties (the server's address).
QVariantMap prepareMediaGallery(ScreenStage& stage);

}  // namespace zelvo::testing
