#include "shared/format/fmt_qml.h"

#include <chrono>
#include <optional>

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

const AppLocalizations& localizationsFor(const QString& localeName) {
  static const AppLocalizationsEn english;
  static const AppLocalizationsAr arabic;
  if (localeName == u"en"_s) {
    return english;
  }
  return arabic;
}

}  // namespace

QString FmtQml::bytes(qint64 size) const {
  return Fmt::bytes(size);
}

QString FmtQml::clock(const QDateTime& moment) const {
  return Fmt::clock(moment);
}

QString FmtQml::range(const QDateTime& start, const QDateTime& end) const {
  return Fmt::range(start, end);
}

QString FmtQml::count(qint64 number) const {
  return Fmt::count(number);
}

QString FmtQml::date(const QString& localeName, const QDateTime& moment) const {
  return Fmt::date(localizationsFor(localeName), moment);
}

QString FmtQml::relative(const QString& localeName, const QVariant& moment,
                         const QDateTime& now) const {
  const QDateTime given = moment.toDateTime();
  return Fmt::relative(localizationsFor(localeName),
                       given.isValid() ? std::optional(given) : std::nullopt, now);
}

QString FmtQml::runtime(const QString& localeName, qint64 milliseconds) const {
  return Fmt::runtime(localizationsFor(localeName), std::chrono::milliseconds(milliseconds));
}

QString FmtQml::left(const QString& localeName, qint64 milliseconds) const {
  return Fmt::left(localizationsFor(localeName), std::chrono::milliseconds(milliseconds));
}

QString FmtQml::position(qint64 milliseconds) const {
  return Fmt::position(std::chrono::milliseconds(milliseconds));
}

}  // namespace zelvo
