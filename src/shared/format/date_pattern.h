#pragma once

#include <QDate>
#include <QString>

namespace zelvo {

// Writes `date` with an ICU date pattern ("dd MMM yyyy", "d MMM") in the given language: month
// and day names come from that language's locale data, always in the Gregorian calendar and with
// Western digits (Arabic would otherwise write Arabic-Indic ones). The date is taken as it is, with
// no time-zone conversion. An invalid date gives the empty text.
QString formatDatePattern(const QDate& date, const QString& pattern, const QString& languageCode);

}  // namespace zelvo
