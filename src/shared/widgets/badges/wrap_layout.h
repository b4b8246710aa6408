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
  QList<bool> shown;         // per entry: false for a separator left out at a break
  qreal height = 0;          // of all runs
  qreal singleRunWidth = 0;  // of every entry in one run: what the entries ask for
};

WrapLayout wrapEntries(const QList<QSizeF>& sizes, qreal width, qreal spacing, qreal runSpacing,
                       bool mirrored);

// The same for entries whose odd ones are separators between the even ones (a meta line: "8.4",
// dot, "2024", dot, "2h 40m"): runs break only at separators, which are left out there, and the
// last run never holds one entry alone while the run before it can give it a second one.
WrapLayout wrapSeparatedEntries(const QList<QSizeF>& sizes, qreal width, qreal spacing,
                                qreal runSpacing, bool mirrored);

}  // namespace zelvo
