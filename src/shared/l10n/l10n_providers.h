#pragma once

#include <memory>

#include "core/providers/providers.h"
#include "data/settings/settings_providers.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/system_locale.h"

namespace zelvo {

// The languages the system prefers; tests put a fixed list in its place.
inline const Provider<SystemLocale> systemLocaleProvider{
    [](Providers&) { return std::make_shared<QtSystemLocale>(); }};

// The one AppLocale: the chosen and the resolved interface language.
inline const Provider<AppLocale> appLocaleProvider{[](Providers& providers) {
  return std::make_shared<AppLocale>(providers.get(appSettingsProvider),
                                     providers.share(systemLocaleProvider));
}};

}  // namespace zelvo
