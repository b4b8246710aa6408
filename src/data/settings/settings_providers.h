#pragma once

#include <memory>
#include <stdexcept>

#include "core/providers/providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/preferences_store.h"

namespace zelvo {

// The preferences store. It has no value of its own: the application opens it with
// openPreferences at start-up, waits for the load, and overrides this provider with it before
// anything reads the settings.
inline const Provider<PreferencesStore> preferencesProvider{
    [](Providers&) -> std::shared_ptr<PreferencesStore> {
      throw std::logic_error("override in main");
    }};

// The one AppSettingsController; its settings() are the current AppSettings.
inline const Provider<AppSettingsController> appSettingsProvider{[](Providers& providers) {
  return std::make_shared<AppSettingsController>(providers.get(preferencesProvider));
}};

}  // namespace zelvo
