#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The connection-test panel's gallery: three panel models, one test running with its download
// bar, one passed with an unavailable guide, one failed with a technical detail.
QVariantMap prepareTestPanelGallery(ScreenStage& stage);

}  // namespace zelvo::testing
