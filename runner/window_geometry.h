#pragma once

#include <QRect>

namespace zelvo::runner {

// The first window covers 90 % of the work area in each direction, at most 1280 × 800 logical
// pixels, centred on the work area. All values are logical pixels.
QRect firstWindowGeometry(const QRect& workArea);

}  // namespace zelvo::runner
