/*
 * Picks the upright hinge or fold out of a list of display features; the platform's own list is
 * empty here.
 */
#include "shared/design/display_features.h"

#include <algorithm>

namespace zelvo {

QList<DisplayFeature> platformDisplayFeatures() {
  return {};
}

std::optional<QRectF> zvVerticalHinge(const QList<DisplayFeature>& features) {
  const auto vertical = std::find_if(features.begin(), features.end(), [](const auto& feature) {
    // A square one does not count, since 20 × 20 is no taller than wide.
    return feature.kind != DisplayFeature::Kind::Cutout &&
           feature.bounds.height() > feature.bounds.width();
  });
  if (vertical == features.end())
    return std::nullopt;
  return vertical->bounds;
}

}  // namespace zelvo
