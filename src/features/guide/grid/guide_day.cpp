#include "features/guide/grid/guide_day.h"

#include <QTime>
#include <algorithm>

#include "shared/format/date_pattern.h"
#include "shared/format/fmt.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QDateTime guideMidnight(const QDateTime& moment) {
  return moment.toLocalTime().date().startOfDay();
}

QDateTime guideDayAfter(const QDateTime& moment, int days) {
  return moment.toLocalTime().date().addDays(days).startOfDay();
}

qint64 guideMinutesFrom(const QDateTime& day, const QDateTime& moment) {
  return day.msecsTo(moment) / (60 * 1000);
}

double guideNowOffset(const QDateTime& day, const QDateTime& now, const GuideMetrics& metrics,
                      double maxOffset) {
  const double offset =
      double(guideMinutesFrom(day, now) - metrics.leadMinutes) * metrics.pxPerMinute;
  return std::clamp(offset, 0.0, std::max(0.0, maxOffset));
}

double guideNowPosition(const QDateTime& day, const QDateTime& now, const GuideMetrics& metrics) {
  const qint64 seconds = day.msecsTo(now) / 1000;
  return double(seconds) / 60.0 * metrics.pxPerMinute;
}

namespace {

// The ticks of a day whose clock runs evenly from midnight: the same on every such day.
QStringList evenTickLabels() {
  QStringList labels;
  labels.reserve(kGuideDayMinutes / kGuideTickMinutes);
  for (int minute = 0; minute < kGuideDayMinutes; minute += kGuideTickMinutes) {
    labels.append(QTime(minute / 60, minute % 60).toString(u"HH:mm"_s));
  }
  return labels;
}

}  // namespace

QStringList guideTickLabels(const QDateTime& day) {
  // Only a day on which the clock changes reads other times; asking the time zone for every tick
  // would cost each day switch dozens of look-ups.
  if (day.offsetFromUtc() == day.addSecs(kGuideDaySeconds).offsetFromUtc()) {
    static const QStringList even = evenTickLabels();
    return even;
  }
  QStringList labels;
  labels.reserve(kGuideDayMinutes / kGuideTickMinutes);
  for (int minute = 0; minute < kGuideDayMinutes; minute += kGuideTickMinutes) {
    labels.append(Fmt::clock(day.addSecs(qint64(minute) * 60)));
  }
  return labels;
}

QString guideDayLabel(const QDateTime& day, bool wide, const QString& languageCode) {
  return formatDatePattern(day.toLocalTime().date(), wide ? u"EEEE d MMM"_s : u"EEE d MMM"_s,
                           languageCode);
}

}  // namespace zelvo
