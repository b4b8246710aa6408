#include "features/guide/screen/guide_days.h"

#include "features/guide/grid/guide_day.h"
#include "shared/design/typography.h"
#include "shared/format/date_pattern.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Today, tomorrow and yesterday by name; any other day in `pattern`.
QString namedDay(const AppLocalizations& l10n, int offset, const QDate& date,
                 const QString& pattern) {
  switch (offset) {
    case -1:
      return l10n.yesterday();
    case 0:
      return l10n.today();
    case 1:
      return l10n.tomorrow();
    default:
      return formatDatePattern(date, pattern, l10n.localeName());
  }
}

// The days from `first` to `last` days after today, each labelled by `label`.
template <typename Label>
QList<GuideDay> daysAround(const QDateTime& today, const QDateTime& shown, int first, int last,
                           Label label) {
  QList<GuideDay> days;
  for (int offset = first; offset <= last; ++offset) {
    const QDateTime day = guideDayAfter(today, offset);
    days.append({.day = day,
                 .label = label(offset, day.date()),
                 .number = QString::number(day.date().day()),
                 .selected = day == shown});
  }
  return days;
}

}  // namespace

QList<GuideDay> guideDayChips(const AppLocalizations& l10n, const QDateTime& today,
                              const QDateTime& shown) {
  return daysAround(today, shown, -1, 3, [&l10n](int offset, const QDate& date) {
    return namedDay(l10n, offset, date, u"EEE d"_s);
  });
}

QList<GuideDay> guideDayCards(const AppLocalizations& l10n, const QDateTime& today,
                              const QDateTime& shown) {
  const ZvTypography& type = ZvTypography::forLocale(l10n.localeName());
  return daysAround(today, shown, -2, 4, [&l10n, &type](int offset, const QDate& date) {
    return offset == 0 ? l10n.today()
                       : type.overlineText(formatDatePattern(date, u"EEE"_s, l10n.localeName()));
  });
}

QList<GuideDay> guideDateOptions(const AppLocalizations& l10n, const QDateTime& today,
                                 const QDateTime& shown) {
  return daysAround(today, shown, -2, 6, [&l10n](int offset, const QDate& date) {
    return namedDay(l10n, offset, date, u"EEEE d MMM"_s);
  });
}

}  // namespace zelvo
