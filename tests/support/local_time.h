#pragma once

#include <QDateTime>

namespace zelvo::testing {

// The local time `seconds` after the epoch, as rows store their times.
inline QDateTime localTimeAt(qint64 seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

}  // namespace zelvo::testing
