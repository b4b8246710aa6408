#include "shared/widgets/badges/wrap_layout.h"

#include <algorithm>
#include <utility>

namespace zelvo {
namespace {

// Entries [first, end) of one run.
using Run = std::pair<qsizetype, qsizetype>;

// Places each run under the one before; entries outside every run are not shown.
WrapLayout placeRuns(const QList<QSizeF>& sizes, const QList<Run>& runs, qreal width, qreal spacing,
                     qreal runSpacing, bool mirrored) {
  WrapLayout layout;
  layout.positions.resize(sizes.size());
  layout.shown.fill(false, sizes.size());
  for (qsizetype i = 0; i < sizes.size(); ++i) {
    layout.singleRunWidth += (i > 0 ? spacing : 0) + sizes[i].width();
  }
  qreal runTop = 0;
  for (const auto& [first, end] : runs) {
    qreal runHeight = 0;
    for (qsizetype i = first; i < end; ++i) {
      runHeight = std::max(runHeight, sizes[i].height());
    }
    qreal x = 0;
    for (qsizetype i = first; i < end; ++i) {
      const QSizeF size = sizes[i];
      const qreal left = mirrored ? width - x - size.width() : x;
      layout.positions[i] = QPointF(left, runTop + (runHeight - size.height()) / 2);
      layout.shown[i] = true;
      x += size.width() + spacing;
    }
    layout.height = runTop + runHeight;
    runTop += runHeight + runSpacing;
  }
  return layout;
}

// The width of entries [first, end) in one run.
qreal runWidth(const QList<QSizeF>& sizes, qsizetype first, qsizetype end, qreal spacing) {
  qreal total = 0;
  for (qsizetype i = first; i < end; ++i) {
    total += (i > first ? spacing : 0) + sizes[i].width();
  }
  return total;
}

}  // namespace

WrapLayout wrapEntries(const QList<QSizeF>& sizes, qreal width, qreal spacing, qreal runSpacing,
                       bool mirrored) {
  QList<Run> runs;
  qsizetype first = 0;
  for (qsizetype i = 1; i <= sizes.size(); ++i) {
    if (i == sizes.size() || runWidth(sizes, first, i + 1, spacing) > width) {
      runs.append({first, i});
      first = i;
    }
  }
  return placeRuns(sizes, runs, width, spacing, runSpacing, mirrored);
}

WrapLayout wrapSeparatedEntries(const QList<QSizeF>& sizes, qreal width, qreal spacing,
                                qreal runSpacing, bool mirrored) {
  // Runs begin and end on even entries; the separator between two runs is left out.
  QList<Run> runs;
  qsizetype first = 0;
  for (qsizetype i = 2; i <= sizes.size() + 1; i += 2) {
    if (i >= sizes.size() || runWidth(sizes, first, i + 1, spacing) > width) {
      runs.append({first, std::min(i - 1, sizes.size())});
      first = i;
    }
  }
  // A last entry alone takes the one before it along when both fit and one stays behind.
  if (runs.size() >= 2) {
    Run& before = runs[runs.size() - 2];
    Run& last = runs.back();
    if (last.second - last.first == 1 && before.second - before.first >= 3 &&
        runWidth(sizes, before.second - 1, last.second, spacing) <= width) {
      before.second -= 2;
      last.first -= 2;
    }
  }
  return placeRuns(sizes, runs, width, spacing, runSpacing, mirrored);
}

}  // namespace zelvo
