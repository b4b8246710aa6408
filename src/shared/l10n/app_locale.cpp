#include "shared/l10n/app_locale.h"

#include <utility>

#include "shared/l10n/language_code.h"

namespace zelvo {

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
  resolved_.set(resolveLocaleName(language ? QStringList{*language} : system_->languages()));
}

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
