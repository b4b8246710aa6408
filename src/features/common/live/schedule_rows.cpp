/*
 * Cuts a window of at most kScheduleLength programmes out of a list ordered by start and marks
 * each against the given time.
 */
#include "features/common/live/schedule_rows.h"

#include <algorithm>

namespace zelvo {

QList<ScheduleRow> scheduleRows(const QList<EpgProgramme>& programmes, const QDateTime& at) {
  const auto onAir =
      std::find_if(programmes.begin(), programmes.end(), [&at](const EpgProgramme& programme) {
        return programme.start <= at && programme.stop > at;
      });
  // With the programme on air at index 5 of 10 the window covers indexes 4 to 7; at index 0 the
  // max keeps it from starting at -1.
  const qsizetype first =
      onAir == programmes.end() ? 0 : std::max<qsizetype>(onAir - programmes.begin() - 1, 0);
  const qsizetype last = std::min(first + kScheduleLength, programmes.size());
  QList<ScheduleRow> rows;
  rows.reserve(last - first);
  bool nextGiven = false;
  for (qsizetype index = first; index < last; ++index) {
    const EpgProgramme& programme = programmes.at(index);
    ScheduleMark mark = ScheduleMark::later;
    if (programme.stop <= at) {
      mark = ScheduleMark::ended;
    } else if (programme.start <= at) {
      mark = ScheduleMark::now;
    } else if (!nextGiven) {
      // Later rows fail the check above, so one row at most is next.
      mark = ScheduleMark::next;
      nextGiven = true;
    }
    rows.append({.programme = programme, .mark = mark});
  }
  return rows;
}

}  // namespace zelvo
