#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <Qt>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/settings/app_settings_controller.h"
#include "qcoro/qcorotask.h"
#include "shared/l10n/system_locale.h"

namespace zelvo {

// The locale the interface speaks, "ar" or "en": the language of the first of `preferred` that
// speaks one of them; Arabic, the first supported locale, when none does.
QString resolveLocaleName(const QStringList& preferred);

// The user's choice of interface language. It follows `AppSettings.localeCode` (none follows the
// system's languages) and resolves it to the locale the interface speaks. Lives on the UI thread;
// the settings controller must outlive it.
class AppLocale : public QObject {
  Q_OBJECT

 public:
  AppLocale(AppSettingsController& settings, std::shared_ptr<const SystemLocale> system,
            QObject* parent = nullptr);

  // The chosen language code; none follows the system.
  const Observable<std::optional<QString>>& locale() const { return locale_; }
  // "ar" or "en", recomputed whenever the choice changes.
  const Observable<QString>& resolvedLocaleName() const { return resolved_; }
  Qt::LayoutDirection layoutDirection() const;

  // Stores the language code of `locale` (none to follow the system) as the settings' locale
  // code; completes when the settings are saved. The resolved locale follows at once.
  QCoro::Task<> set(std::optional<QString> locale);

 private:
  void follow(const std::optional<QString>& localeCode);

  AppSettingsController& settings_;
  std::shared_ptr<const SystemLocale> system_;
  Observable<std::optional<QString>> locale_;
  Observable<QString> resolved_;
};

}  // namespace zelvo
