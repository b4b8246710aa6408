#include "shared/widgets/badges/wrap_layout.h"

#include <algorithm>

namespace zelvo {

WrapLayout wrapEntries(const QList<QSizeF>& sizes, qreal width, qreal spacing, qreal runSpacing,
                       bool mirrored) {
  WrapLayout layout;
  layout.positions.resize(sizes.size());
  qsizetype runStart = 0;
  qreal runTop = 0;
  // Places the entries [runStart, end) as one run starting at runTop.
  const auto closeRun = [&](qsizetype end) {
    qreal runHeight = 0;
    for (qsizetype i = runStart; i < end; ++i) {
      runHeight = std::max(runHeight, sizes[i].height());
    }
    qreal x = 0;
    for (qsizetype i = runStart; i < end; ++i) {
      const QSizeF size = sizes[i];
      const qreal left = mirrored ? width - x - size.width() : x;
      layout.positions[i] = QPointF(left, runTop + (runHeight - size.height()) / 2);
      x += size.width() + spacing;
    }
    layout.height = runTop + runHeight;
    runTop += runHeight + runSpacing;
    runStart = end;
  };
  qreal runWidth = 0;
  for (qsizetype i = 0; i < sizes.size(); ++i) {
    const qreal entryWidth = sizes[i].width();
    layout.singleRunWidth += (i > 0 ? spacing : 0) + entryWidth;
    if (i > runStart && runWidth + spacing + entryWidth > width) {
      closeRun(i);
      runWidth = 0;
    }
    runWidth += (i > runStart ? spacing : 0) + entryWidth;
  }
  if (runStart < sizes.size()) {
    closeRun(sizes.size());
  }
  return layout;
}

}  // namespace zelvo
