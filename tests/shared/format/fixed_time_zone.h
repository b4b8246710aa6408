#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <ctime>

namespace zelvo::testing {

// Puts the process in a fixed time zone three hours east of UTC, without daylight saving and
// without reading the system's zone data, so that local times in the formatter tests do not depend
// on the machine.
inline bool useFixedTimeZone() {
  qputenv("TZ", QByteArrayLiteral("<+03>-3"));
  tzset();
  return true;
}

// Set while the program's static objects are made, before main() and so before any QDateTime.
inline const bool kFixedTimeZone = useFixedTimeZone();

// A local time in that zone.
inline QDateTime localTime(int year, int month, int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

}  // namespace zelvo::testing
