#include "shared/format/date_pattern.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <map>
#include <memory>
#include <utility>

namespace zelvo {

namespace {

icu::UnicodeString toIcu(const QString& text) {
  return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                            static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The formatter of `pattern` in the language, in UTC, or null when ICU rejects the pattern.
std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QString& pattern,
                                                  const QString& languageCode) {
  const QByteArray localeId = languageCode.toLatin1() + "@calendar=gregorian;numbers=latn";
  UErrorCode status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern),
                                                        icu::Locale(localeId.constData()), status);
  if (U_FAILURE(status)) {
    return nullptr;
  }
  format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
  return format;
}

// The formatter of each pattern and language this thread has used: making one loads locale data,
// and ICU does not promise that one formatter may be shared between threads. The app formats a
// handful of fixed patterns in two languages, so the cache stays small.
const icu::SimpleDateFormat* cachedFormat(const QString& pattern, const QString& languageCode) {
  thread_local std::map<std::pair<QString, QString>, std::unique_ptr<icu::SimpleDateFormat>>
      formats;
  auto [entry, added] = formats.try_emplace({pattern, languageCode});
  if (added) {
    entry->second = makeFormat(pattern, languageCode);
  }
  return entry->second.get();
}

}  // namespace

QString formatDatePattern(const QDate& date, const QString& pattern, const QString& languageCode) {
  if (!date.isValid()) {
    return {};
  }
  const icu::SimpleDateFormat* format = cachedFormat(pattern, languageCode);
  if (!format) {
    return {};
  }
  // The date's fields are written as they are: noon UTC of that day, formatted in UTC.
  const QDateTime noon(date, QTime(12, 0), QTimeZone::utc());
  icu::UnicodeString text;
  format->format(static_cast<UDate>(noon.toMSecsSinceEpoch()), text);
  return fromIcu(text);
}

}  // namespace zelvo
