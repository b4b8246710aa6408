#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The browse controls and media tiles of the visual lane.
QVariantMap prepareBrowseGallery(ScreenStage& stage);

}  // namespace zelvo::testing
