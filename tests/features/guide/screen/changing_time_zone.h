#pragma once

#include <QByteArray>
#include <ctime>

namespace zelvo::testing {

// Puts the process in a time zone one hour east of UTC that moves its clocks as central Europe
// does: an hour forward at 02:00 on the last Sunday of March (a 23-hour day) and back at 03:00 on
// the last Sunday of October (a 25-hour day). A rule of its own, so no zone data is read.
inline bool useChangingTimeZone() {
  qputenv("TZ", QByteArrayLiteral("CET-1CEST,M3.5.0,M10.5.0/3"));
  tzset();
  return true;
}

// Set while the program's static objects are made, before main() and so before any QDateTime.
inline const bool kChangingTimeZone = useChangingTimeZone();

}  // namespace zelvo::testing
