#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <ctime>

namespace zelvo::testing {

// Puts the process in the time zone of Berlin by its rule (one hour east of UTC; summer time, two
// hours east, from 02:00 on the last Sunday of March to 03:00 on the last Sunday of October),
// without reading the system's zone data, so that the guide's days meet changes of daylight saving
// time on known dates: 30 March 2025 has 23 hours and 26 October 2025 has 25.
inline bool useBerlinTimeZone() {
  qputenv("TZ", QByteArrayLiteral("CET-1CEST,M3.5.0,M10.5.0/3"));
  tzset();
  return true;
}

// Set while the program's static objects are made, before main() and so before any QDateTime.
inline const bool kBerlinTimeZone = useBerlinTimeZone();

// A local time in that zone.
inline QDateTime berlinTime(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

}  // namespace zelvo::testing
