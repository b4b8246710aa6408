#include "shared/format/fmt.h"

#include <QLocale>
#include <cstdint>

#include "shared/format/date_pattern.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/text_direction.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kKibibyte = qint64(1) << 10;
constexpr qint64 kMebibyte = qint64(1) << 20;
constexpr qint64 kGibibyte = qint64(1) << 30;

// `size` / 2^shift with `decimals` (0 or 1) decimals and the unit. The rounding works on the exact
// value of the double quotient, halves away from zero: that value is the size as a double (an
// integer from 1,024 up to 2^63) scaled by a power of two, so integer arithmetic gives it exactly,
// where printf would round halves to even and a multiplication in doubles could miss a half.
QString scaledSize(qint64 size, int shift, int decimals, QStringView unit) {
  const auto exact = static_cast<std::uint64_t>(static_cast<double>(size));
  const std::uint64_t scale = decimals == 0 ? 1 : 10;
  const std::uint64_t divisor = std::uint64_t(1) << shift;
  const std::uint64_t scaledFraction = (exact & (divisor - 1)) * scale;
  std::uint64_t units = (exact >> shift) * scale + scaledFraction / divisor;
  if ((scaledFraction % divisor) * 2 >= divisor) {
    ++units;
  }
  QString text = QString::number(units / scale);
  if (decimals > 0) {
    text += u'.' + QString::number(units % scale);
  }
  return text + u' ' + unit;
}

QString twoDigits(qint64 value) {
  return QString::number(value).rightJustified(2, u'0');
}

// The remainder of a division, never negative.
qint64 modulo(qint64 value, qint64 divisor) {
  return ((value % divisor) + divisor) % divisor;
}

}  // namespace

QString Fmt::bytes(qint64 size) {
  if (size < kKibibyte) {
    return QString::number(size) + u" B"_s;
  }
  if (size < kMebibyte) {
    return scaledSize(size, 10, 0, u"KB");
  }
  if (size >= kGibibyte) {
    return scaledSize(size, 30, 1, u"GB");
  }
  return scaledSize(size, 20, 1, u"MB");
}

QString Fmt::clock(const QDateTime& moment) {
  // QDateTime writes formats in the C locale: Western digits whatever the interface language.
  return moment.toLocalTime().toString(u"HH:mm"_s);
}

QString Fmt::range(const QDateTime& start, const QDateTime& end) {
  return u'\u2066' + clock(start) + u'\u2013' + clock(end) + u'\u2069';
}

QString Fmt::titleAndRange(const QString& title, const QDateTime& start, const QDateTime& end) {
  return zvIsolated(title) + u" \u00B7 " + range(start, end);
}

QString Fmt::count(qint64 number) {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

QString Fmt::date(const AppLocalizations& l10n, const QDateTime& moment) {
  return formatDatePattern(moment.toLocalTime().date(), u"dd MMM yyyy"_s, l10n.localeName());
}

QString Fmt::relative(const AppLocalizations& l10n, const std::optional<QDateTime>& moment,
                      const QDateTime& now) {
  if (!moment) {
    return l10n.notOpenedYet();
  }
  const QDateTime localNow = now.toLocalTime();
  const qint64 elapsedMs = moment->msecsTo(localNow);
  const qint64 minutes = elapsedMs / 60'000;
  const qint64 hours = elapsedMs / 3'600'000;
  const qint64 days = elapsedMs / 86'400'000;
  if (minutes < 1) {
    return l10n.justNow();
  }
  if (hours < 1) {
    return l10n.minutesAgo(static_cast<int>(minutes));
  }
  if (hours < 24 && localNow.date().day() == moment->date().day()) {
    return l10n.hoursAgo(static_cast<int>(hours));
  }
  if (days < 2) {
    return l10n.yesterday();
  }
  if (days < 7) {
    return l10n.daysAgo(static_cast<int>(days));
  }
  return formatDatePattern(moment->date(), u"d MMM"_s, l10n.localeName());
}

QString Fmt::runtime(const AppLocalizations& l10n, std::chrono::milliseconds duration) {
  const qint64 totalMinutes = std::chrono::duration_cast<std::chrono::minutes>(duration).count();
  const auto hours =
      static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(duration).count());
  const auto minutesOfHour = static_cast<int>(modulo(totalMinutes, 60));
  if (hours != 0 && minutesOfHour == 0) {
    return l10n.runtimeHours(hours);
  }
  if (hours != 0) {
    // English pads the minutes to two digits ("1h 05m"); Arabic does not ("1 س 5 د").
    const QString minutes =
        l10n.localeName() == u"en"_s ? twoDigits(minutesOfHour) : QString::number(minutesOfHour);
    return l10n.runtimeHoursMinutes(hours, minutes);
  }
  return l10n.runtimeMinutes(minutesOfHour);
}

QString Fmt::left(const AppLocalizations& l10n, std::chrono::milliseconds duration) {
  return l10n.timeLeft(runtime(l10n, duration));
}

QString Fmt::position(std::chrono::milliseconds duration) {
  const qint64 totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
  const qint64 hours = totalSeconds / 3'600;
  const QString minutesAndSeconds =
      twoDigits(modulo(totalSeconds / 60, 60)) + u':' + twoDigits(modulo(totalSeconds, 60));
  if (hours >= 1) {
    return QString::number(hours) + u':' + minutesAndSeconds;
  }
  return minutesAndSeconds;
}

}  // namespace zelvo
