#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "support/screen_stage.h"

namespace zelvo::testing {

// One screen of the visual lane: the stem of its pictures' names, what to load, optionally how to
// set the stage up first (fakes made with stage.make(), provider overrides, context objects),
// returning the screen's initial properties, and the window sizes it is shown at (one of each
// window-size class unless it says otherwise).
struct CatalogScreen {
  QString name;
  ScreenSource source;
  std::function<QVariantMap(ScreenStage&)> prepare = {};
  std::vector<QSize> sizes = {kCompactWindow, kMediumWindow, kExpandedWindow};
};

// Every screen the visual lane renders, in the order it renders them.
std::vector<CatalogScreen> screenCatalog();

}  // namespace zelvo::testing
