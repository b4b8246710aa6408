#include "shared/format/date_pattern.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace zelvo {

namespace {

icu::UnicodeString toIcu(const QString& text) {
  return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                            static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace

QString formatDatePattern(const QDate& date, const QString& pattern, const QString& languageCode) {
  if (!date.isValid()) {
    return {};
  }
  const QByteArray localeId = languageCode.toLatin1() + "@calendar=gregorian;numbers=latn";
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(toIcu(pattern), icu::Locale(localeId.constData()), status);
  if (U_FAILURE(status)) {
    return {};
  }
  // The date's fields are written as they are: noon UTC of that day, formatted in UTC.
  format.adoptTimeZone(icu::TimeZone::getGMT()->clone());
  const QDateTime noon(date, QTime(12, 0), QTimeZone::utc());
  icu::UnicodeString text;
  format.format(static_cast<UDate>(noon.toMSecsSinceEpoch()), text);
  return fromIcu(text);
}

}  // namespace zelvo
