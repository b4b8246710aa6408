#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The root view of the visual lane at the design foundations page, opened by its address.
QVariantMap prepareDevFoundations(ScreenStage& stage);
// The root view of the visual lane at the component gallery, opened by its address.
QVariantMap prepareDevGallery(ScreenStage& stage);

}  // namespace zelvo::testing
