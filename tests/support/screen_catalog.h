#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "support/screen_stage.h"

namespace zelvo::testing {

// One screen of the visual lane: the stem of its pictures' names, what to load, and optionally how
// to set the stage up first (fakes made with stage.make(), provider overrides, context objects),
// returning the screen's initial properties.
struct CatalogScreen {
  QString name;
  ScreenSource source;
  std::function<QVariantMap(ScreenStage&)> prepare = {};
};

// Every screen the visual lane renders, in the order it renders them.
std::vector<CatalogScreen> screenCatalog();

}  // namespace zelvo::testing
