/*
 * Reduces the theme setting to one flag for QML, and signals only when that flag flips: moving
 * between two themes other than amoled stays silent.
 */
#include "app/routing/root_view_model.h"

#include "data/settings/settings_providers.h"

namespace zelvo {

void RootViewModel::onAttached(Providers& providers) {
  providers.get(appSettingsProvider)
      .watchField(this, &AppSettings::theme, [this](PlayerTheme theme) {
        const bool pureBlack = theme == PlayerTheme::amoled;
        if (pureBlack != pureBlack_) {
          pureBlack_ = pureBlack;
          Q_EMIT pureBlackChanged();
        }
      });
}

}  // namespace zelvo
