#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

// The minutes of one day strip of the guide: it spans 24 hours from a local midnight, whatever the
// local length of that day.
inline constexpr int kGuideDayMinutes = 1440;
// From this window width on the guide uses its wide metrics.
inline constexpr double kGuideWideMinWidth = 840;

// The guide grid's measures, one set for wide windows (at least kGuideWideMinWidth) and one for
// narrower ones. Times run left to right at `pxPerMinute`; the channel column is `channelWidth`
// wide; rows are `rowHeight` high under a ruler `headerHeight` high; scrolling to now keeps
// `leadMinutes` of the past in view.
struct GuideMetrics {
  Q_GADGET
  QML_VALUE_TYPE(guideMetrics)
  Q_PROPERTY(bool wide MEMBER wide CONSTANT)
  Q_PROPERTY(double pxPerMinute MEMBER pxPerMinute CONSTANT)
  Q_PROPERTY(double channelWidth MEMBER channelWidth CONSTANT)
  Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
  Q_PROPERTY(double headerHeight MEMBER headerHeight CONSTANT)
  Q_PROPERTY(int leadMinutes MEMBER leadMinutes CONSTANT)
  Q_PROPERTY(double stripWidth READ stripWidth CONSTANT)
  Q_PROPERTY(double blockGap MEMBER blockGap CONSTANT)
  Q_PROPERTY(double blockPadding MEMBER blockPadding CONSTANT)
  Q_PROPERTY(double blockMargin MEMBER blockMargin CONSTANT)
  Q_PROPERTY(double blockRadius MEMBER blockRadius CONSTANT)
  Q_PROPERTY(double rulerDayInset MEMBER rulerDayInset CONSTANT)
  Q_PROPERTY(double rulerLabelGap MEMBER rulerLabelGap CONSTANT)
  Q_PROPERTY(double rulerLabelTop MEMBER rulerLabelTop CONSTANT)
  Q_PROPERTY(double rulerTickAlpha MEMBER rulerTickAlpha CONSTANT)
  Q_PROPERTY(double nowPillTop MEMBER nowPillTop CONSTANT)

 public:
  bool wide = true;
  double pxPerMinute = 5.0;
  double channelWidth = 210;
  double rowHeight = 60;
  double headerHeight = 40;
  int leadMinutes = 75;
  // A block starts this far right of its start time and ends this far left of its stop, so
  // neighbours stand twice as far apart.
  double blockGap = 3;
  // The inner margin at a block's sides.
  double blockPadding = 12;
  // The space above and below a block in its row.
  double blockMargin = 5;
  double blockRadius = 12;
  // The day's name in the ruler stands this far from the column's left edge.
  double rulerDayInset = 20;
  // A ruler label's text stands this far right of its tick, and its box this far below the
  // ruler's top.
  double rulerLabelGap = 8;
  double rulerLabelTop = 13;
  // The opacity of the ruler's ticks, white.
  double rulerTickAlpha = 36.0 / 255;
  // The now line's time stands this far below the grid's top.
  double nowPillTop = 9;

  // The width of a day strip.
  double stripWidth() const { return kGuideDayMinutes * pxPerMinute; }

  friend bool operator==(const GuideMetrics&, const GuideMetrics&) = default;
};

// The wide or the narrow measures.
GuideMetrics guideMetrics(bool wide);

// Whether a window of `width` logical pixels uses the wide measures.
bool isWideGuide(double width);

}  // namespace zelvo
