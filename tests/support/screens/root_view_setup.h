#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The root view of the visual lane at its start ("/", the splash), over a private data folder.
QVariantMap prepareRootView(ScreenStage& stage);
// The root view of the visual lane at a location that matches no route.
QVariantMap preparePageNotFound(ScreenStage& stage);

}  // namespace zelvo::testing
