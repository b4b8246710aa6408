#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace zelvo {

class AppLocalizations;

// The formatters through which every screen shows sizes, times, durations and counts, so that
// they read the same everywhere and in both languages. Pure functions: none keeps state and none
// fails on any input. Numbers are written with Western digits in both languages.
class Fmt {
 public:
  Fmt() = delete;

  // "512 B" below 1,024; "2 KB" below 2^20; "1.5 MB" below 2^30; "1.0 GB" from 2^30 on. The
  // quotient is rounded half away from zero (2,560 B is "3 KB"). A negative size is written in
  // bytes.
  static QString bytes(qint64 size);
  // The local time of day as 24-hour "HH:mm".
  static QString clock(const QDateTime& moment);
  // "09:00–10:30" inside a left-to-right isolate (U+2066 … U+2069), so that it keeps its order in
  // right-to-left text.
  static QString range(const QDateTime& start, const QDateTime& end);
  // A programme's title in its own isolate (zvIsolated), " · " and its range:
  // "⁨Evening News⁩ · ⁦19:55–20:25⁩". The line reads in the interface's direction whatever
  // the title's language.
  static QString titleAndRange(const QString& title, const QDateTime& start, const QDateTime& end);
  // With English digit grouping: "1,234,567".
  static QString count(qint64 number);
  // The local date as "dd MMM yyyy" in the language of `l10n`: "05 Mar 2026".
  static QString date(const AppLocalizations& l10n, const QDateTime& moment);
  // How long before `now` the moment was, from "Just now" through minutes, hours, "Yesterday"
  // and days to a "d MMM" date from seven days on; "Not opened yet" without a moment. Callers pass
  // `now` from the injectable clock. The calendar-day test reads the day of the month of `now` in
  // local time and that of `moment` in its own time zone, and the date is written from `moment`'s
  // own fields, so callers pass moments in local time.
  static QString relative(const AppLocalizations& l10n, const std::optional<QDateTime>& moment,
                          const QDateTime& now);
  // The length of a film or programme: "2h", "1h 05m", "45 min".
  static QString runtime(const AppLocalizations& l10n, std::chrono::milliseconds duration);
  // The remaining time: "1h 35m left".
  static QString left(const AppLocalizations& l10n, std::chrono::milliseconds duration);
  // A playback position: "59:59" below one hour, "1:00:00" from one hour on.
  static QString position(std::chrono::milliseconds duration);
};

}  // namespace zelvo
