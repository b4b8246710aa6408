/*
 * Settles the bar's form for QML, then computes its margins.
 */
#include "shared/widgets/navigation/zv_nav.h"

namespace zelvo {

ZvNavMargins ZvNav::marginOf(qreal windowWidth, qreal bottomViewPadding,
                             const QVariant& compact) const {
  // Null also falls back to the width, while false overrides it.
  const bool isCompact =
      compact.isValid() && !compact.isNull() ? compact.toBool() : isCompactNav(windowWidth);
  return bottomNavMargins(isCompact, bottomViewPadding);
}

}  // namespace zelvo
