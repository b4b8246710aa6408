#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace zelvo {

// Entries laid out in runs: left to right (right to left when mirrored) with `spacing` between
// neighbours, a new run below (after `runSpacing`) when the next entry would pass `width`, and
// every entry centred vertically in its run. A run holds at least one entry, however wide.
struct WrapLayout {
  QList<QPointF> positions;  // top-left corners, in entry order
  qreal height = 0;          // of all runs
  qreal singleRunWidth = 0;  // of every entry in one run: what the entries ask for
};

WrapLayout wrapEntries(const QList<QSizeF>& sizes, qreal width, qreal spacing, qreal runSpacing,
                       bool mirrored);

}  // namespace zelvo
