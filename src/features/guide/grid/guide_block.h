#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "data/db/rows.h"
#include "features/guide/grid/guide_metrics.h"

namespace zelvo {

// Where a programme's block lies on the strip of one day: the minutes of the day it covers
// (whole minutes from the day's midnight, within 0 to 1440) and its left edge and width in pixels.
struct GuideBlockPlacement {
  qint64 startMinute = 0;
  qint64 endMinute = 0;
  double left = 0;
  double width = 0;
  // Whether the programme began on an earlier day, so the block shows only its end.
  bool startsBeforeDay = false;

  friend bool operator==(const GuideBlockPlacement&, const GuideBlockPlacement&) = default;
};

// The block of the programme from `start` to `stop` on the strip of `day`: from its start minute
// (0 for one that began earlier) to its stop minute (1440 for one that ends later), less the gap
// at either side, and never narrower than 28 pixels. None for a programme that ends by the day's
// start, starts at or after the strip's end, or does not last at all.
std::optional<GuideBlockPlacement> placeGuideBlock(const QDateTime& start, const QDateTime& stop,
                                                   const QDateTime& day,
                                                   const GuideMetrics& metrics);

// A block of a row and the programme it shows (its index in the row's list).
struct GuideRowPlacement {
  int programme = 0;
  GuideBlockPlacement placement;

  friend bool operator==(const GuideRowPlacement&, const GuideRowPlacement&) = default;
};

// The blocks of one channel's programmes (in ascending start order) on the strip of `day`. Guides
// hold programmes that overlap; a later one takes the time from its start on, so each programme
// is placed as if it stopped no later than the next one starts, and one that the next starts with
// has no block. No block then runs under a later one and no title draws over another.
std::vector<GuideRowPlacement> placeGuideRow(const QList<EpgProgramme>& programmes,
                                             const QDateTime& day, const GuideMetrics& metrics);

// How far a block's title moves right so that it stays in view while the strip is scrolled
// `scroll` pixels past the block's left edge, until only its side margins and 64 pixels of text
// remain.
double guideTitleShift(double scroll, const GuideBlockPlacement& block,
                       const GuideMetrics& metrics);

// The first line of a block: the title, behind "‹ " when the block shows only the later part of
// its programme (it began before the day, or its start is scrolled out of view).
QString guideBlockTitle(const QString& title, bool cutAtStart);

// What assistive technology reads for a block: the title and its time range (Fmt::range).
QString guideBlockLabel(const QString& title, const QString& range);

// Where a programme stands against now.
enum class GuideBlockState { ended, onAir, upcoming };

// Ended when it stops by `now`, on air when it has started by then, upcoming otherwise.
GuideBlockState guideBlockState(const EpgProgramme& programme, const QDateTime& now);

// How a block looks in a state, selected or not: its fill (a left-to-right gradient, one colour
// for the blocks that are not on air), its border, its texts' colours and the glow around a
// selected block.
struct GuideBlockLook {
  Q_GADGET
  QML_VALUE_TYPE(guideBlockLook)
  Q_PROPERTY(QColor fillStart MEMBER fillStart CONSTANT)
  Q_PROPERTY(QColor fillEnd MEMBER fillEnd CONSTANT)
  Q_PROPERTY(QColor border MEMBER border CONSTANT)
  Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
  Q_PROPERTY(QColor title MEMBER title CONSTANT)
  Q_PROPERTY(QColor time MEMBER time CONSTANT)
  Q_PROPERTY(bool glows MEMBER glows CONSTANT)
  Q_PROPERTY(QColor glow MEMBER glow CONSTANT)
  Q_PROPERTY(double glowBlur MEMBER glowBlur CONSTANT)

 public:
  QColor fillStart;
  QColor fillEnd;
  QColor border;
  double borderWidth = 1;
  QColor title;
  QColor time;
  bool glows = false;
  QColor glow;
  double glowBlur = 0;

  friend bool operator==(const GuideBlockLook&, const GuideBlockLook&) = default;
};

GuideBlockLook guideBlockLook(GuideBlockState state, bool selected);

}  // namespace zelvo
