/*
 * Makes the changed copies of the settings record: copyWith copies the whole record, then lets one
 * of two replace overloads overwrite each field whose change is present.
 */
#include "data/settings/app_settings.h"

#include <utility>

namespace zelvo {

namespace {

template <typename T>
void replace(T& field, std::optional<T>& change) {
  if (change) {
    field = std::move(*change);
  }
}

// An empty function keeps the field, while a function that returns none clears it. A plain
// optional could not tell these two apart.
void replace(std::optional<QString>& field, const AppSettings::NullableText& change) {
  if (change) {
    field = change();
  }
}

}  // namespace

// Takes the changes by value so that lists and texts can be moved into the copy. Each member of
// Changes needs its own line here; without it, that change would be dropped silently.
AppSettings AppSettings::copyWith(Changes changes) const {
  AppSettings next = *this;
  replace(next.onboardingDone_, changes.onboardingDone);
  replace(next.activeAccountId_, changes.activeAccountId);
  replace(next.openDefaultOnLaunch_, changes.openDefaultOnLaunch);
  replace(next.localeCode_, changes.localeCode);
  replace(next.startScreen_, changes.startScreen);
  replace(next.autoplayNext_, changes.autoplayNext);
  replace(next.hardwareDecoding_, changes.hardwareDecoding);
  replace(next.audioLanguages_, changes.audioLanguages);
  replace(next.defaultQuality_, changes.defaultQuality);
  replace(next.subtitleSize_, changes.subtitleSize);
  replace(next.subtitleStyle_, changes.subtitleStyle);
  replace(next.subtitleLanguage_, changes.subtitleLanguage);
  replace(next.theme_, changes.theme);
  replace(next.epgRefreshHours_, changes.epgRefreshHours);
  replace(next.autoUpdatePlaylist_, changes.autoUpdatePlaylist);
  replace(next.adultFilter_, changes.adultFilter);
  replace(next.relockMinutes_, changes.relockMinutes);
  replace(next.recentSearches_, changes.recentSearches);
  replace(next.temporaryAccountIds_, changes.temporaryAccountIds);
  return next;
}

}  // namespace zelvo
