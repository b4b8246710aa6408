#pragma once

#include <QDateTime>
#include <QList>

#include "data/db/rows.h"

namespace zelvo {

// Where a programme of the schedule stands against the clock.
enum class ScheduleMark { ended, now, next, later };

// One row of a channel's short schedule.
struct ScheduleRow {
  EpgProgramme programme;
  ScheduleMark mark;

  friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

// How many programmes the schedule shows.
inline constexpr qsizetype kScheduleLength = 4;

// The short schedule of programmes ordered by start, at `at`: from the programme before the one on
// air (or from the first when none is), at most kScheduleLength of them. A programme has ended when
// it stops at or before `at`, is on air when it started by then, and the first of the others is
// the next one.
QList<ScheduleRow> scheduleRows(const QList<EpgProgramme>& programmes, const QDateTime& at);

}  // namespace zelvo
