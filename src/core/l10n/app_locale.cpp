/*
 * Keeps the chosen interface language and the one actually in use in step with the settings. A
 * change goes out through the settings and comes back through the watcher, which updates both
 * values. Locale names are reduced to bare language codes in both directions.
 */
#include "core/l10n/app_locale.h"

#include <QLocale>
#include <utility>

namespace zelvo {

// Cuts at the first '-' or '_', so "ar-EG" and "en_US" give "ar" and "en". Codes QLocale knows
// take its preferred form, "ara" becoming "ar"; an unknown one stays as lower-case text.
QString languageCodeOf(QStringView locale) {
  qsizetype end = 0;
  while (end < locale.size() && locale[end] != u'-' && locale[end] != u'_') {
    ++end;
  }
  const QString code = locale.first(end).toString().toLower();
  const QLocale::Language language = QLocale::codeToLanguage(code);
  return language == QLocale::AnyLanguage ? code : QLocale::languageToCode(language);
}

QString resolveLocaleName(const QStringList& preferred) {
  for (const QString& locale : preferred) {
    const QString language = languageCodeOf(locale);
    if (language == u"ar" || language == u"en") {
      return language;
    }
  }
  return QStringLiteral("ar");
}

AppLocale::AppLocale(AppSettingsController& settings, std::shared_ptr<const SystemLocale> system,
                     QObject* parent)
    : QObject(parent),
      settings_(settings),
      system_(std::move(system)),
      locale_(std::nullopt, this),
      resolved_(QStringLiteral("ar"), this) {
  settings_.watchField(this, &AppSettings::localeCode,
                       [this](const std::optional<QString>& code) { follow(code); });
}

Qt::LayoutDirection AppLocale::layoutDirection() const {
  return resolved_.value() == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;
}

void AppLocale::follow(const std::optional<QString>& localeCode) {
  std::optional<QString> language;
  if (localeCode) {
    language = languageCodeOf(*localeCode);
  }
  locale_.set(language);
  // An explicit choice is the only candidate: "fr" resolves to "ar" without asking the system
  // languages, while locale_ still holds "fr".
  resolved_.set(resolveLocaleName(language ? QStringList{*language} : system_->languages()));
}

// Leaves locale_ and resolved_ alone; follow() sets them from the stored setting. An empty
// optional clears the choice, so the system languages decide again.
QCoro::Task<> AppLocale::set(std::optional<QString> locale) {
  std::optional<QString> code;
  if (locale) {
    code = languageCodeOf(*locale);
  }
  QCoro::Task<> updating = settings_.update([code](const AppSettings& settings) {
    return settings.copyWith({.localeCode = [code] { return code; }});
  });
  co_await std::move(updating);
}

}  // namespace zelvo
