#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "features/guide/grid/guide_metrics.h"

namespace zelvo {

// The seconds of a guide day's window: exactly 24 hours from its local midnight, also on a day
// whose local length is 23 or 25 hours.
inline constexpr qint64 kGuideDaySeconds = 24 * 60 * 60;
// The ruler's ticks stand this many minutes apart, from the day's start.
inline constexpr int kGuideTickMinutes = 30;

// The local midnight of the date of `moment`: 00:00 of that local date, or the date's first local
// time where the clocks skip midnight.
QDateTime guideMidnight(const QDateTime& moment);

// The local midnight `days` calendar dates after the date of `moment` (before it when negative):
// steps of whole dates, so a day 23 or 25 hours long around a change of daylight saving time is
// neither skipped nor shown twice.
QDateTime guideDayAfter(const QDateTime& moment, int days);

// Whole minutes from `day` to `moment`, truncated toward zero.
qint64 guideMinutesFrom(const QDateTime& day, const QDateTime& moment);

// Where the strip of `day` is scrolled to show `now` with the metrics' lead before it: the whole
// minutes from the day to now less the lead, in pixels, clamped to [0, maxOffset].
double guideNowOffset(const QDateTime& day, const QDateTime& now, const GuideMetrics& metrics,
                      double maxOffset);

// Where `now` lies on the strip of `day`: its whole seconds from the day in minutes (a fraction),
// in pixels.
double guideNowPosition(const QDateTime& day, const QDateTime& now, const GuideMetrics& metrics);

// The labels of the ruler's ticks of `day`: the local times of the instants every 30 minutes from
// its midnight, 48 of them, 24-hour "HH:mm" with Western digits.
QStringList guideTickLabels(const QDateTime& day);

// The ruler's name of `day` in the language `languageCode`: "Sunday 2 Mar" wide, "Sun 2 Mar"
// narrow.
QString guideDayLabel(const QDateTime& day, bool wide, const QString& languageCode);

}  // namespace zelvo
