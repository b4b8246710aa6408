#pragma once

#include <QList>
#include <QRectF>
#include <optional>

namespace zelvo {

// A physical feature of the display that content should avoid.
struct DisplayFeature {
  enum class Kind { Hinge, Fold, Cutout };
  Kind kind = Kind::Hinge;
  QRectF bounds;
};

// The display features the platform reports for a window. Qt offers no such query on the
// desktop, so this is empty there.
QList<DisplayFeature> platformDisplayFeatures();

// The bounds of the first hinge or fold that is taller than it is wide, in the order given;
// cut-outs never count.
std::optional<QRectF> zvVerticalHinge(const QList<DisplayFeature>& features);

}  // namespace zelvo
