#include "features/guide/grid/guide_days_qml.h"

#include "features/guide/grid/guide_day.h"

namespace zelvo {

QDateTime GuideDaysQml::midnight(const QDateTime& moment) const {
  return guideMidnight(moment);
}

QDateTime GuideDaysQml::dayAfter(const QDateTime& moment, int days) const {
  return guideDayAfter(moment, days);
}

}  // namespace zelvo
