#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "data/db/data_enums.h"

namespace zelvo {

// The destination opened after launch and after opening an account from the profiles screen.
enum class StartScreen { home, live, movies, series, favorites };
// How large and in which style the player draws subtitles.
enum class SubtitleSize { small, medium, large };
enum class SubtitleStyle { outline, shadow, box };
// `amoled` makes the dark theme's backgrounds pure black; `dark` and `system` give the normal
// dark theme.
enum class PlayerTheme { dark, amoled, system };

template <>
struct EnumNames<StartScreen> {
  static constexpr std::u16string_view type = u"StartScreen";
  static constexpr std::array values{u"home", u"live", u"movies", u"series", u"favorites"};
};
template <>
struct EnumNames<SubtitleSize> {
  static constexpr std::u16string_view type = u"SubtitleSize";
  static constexpr std::array values{u"small", u"medium", u"large"};
};
template <>
struct EnumNames<SubtitleStyle> {
  static constexpr std::u16string_view type = u"SubtitleStyle";
  static constexpr std::array values{u"outline", u"shadow", u"box"};
};
template <>
struct EnumNames<PlayerTheme> {
  static constexpr std::u16string_view type = u"PlayerTheme";
  static constexpr std::array values{u"dark", u"amoled", u"system"};
};

// The user's preferences: an immutable record, changed only by making a changed copy. A default
// record holds the default of every preference.
class AppSettings {
 public:
  // A nullable preference's new value; a function so that it can say "none".
  using NullableText = std::function<std::optional<QString>()>;

  // The fields that copyWith replaces; an omitted (empty) member keeps the field. Written with
  // designated initializers, in declaration order: `settings.copyWith({.theme = ...})`.
  struct Changes {
    std::optional<bool> onboardingDone;
    NullableText activeAccountId;
    std::optional<bool> openDefaultOnLaunch;
    NullableText localeCode;
    std::optional<StartScreen> startScreen;
    std::optional<bool> autoplayNext;
    std::optional<bool> hardwareDecoding;
    std::optional<QStringList> audioLanguages;
    std::optional<QString> defaultQuality;
    std::optional<SubtitleSize> subtitleSize;
    std::optional<SubtitleStyle> subtitleStyle;
    NullableText subtitleLanguage;
    std::optional<PlayerTheme> theme;
    std::optional<qint64> epgRefreshHours;
    std::optional<bool> autoUpdatePlaylist;
    std::optional<bool> adultFilter;
    std::optional<qint64> relockMinutes;
    std::optional<QStringList> recentSearches;
    std::optional<QStringList> temporaryAccountIds;
  };

  AppSettings copyWith(Changes changes) const;

  // The onboarding pages were finished.
  bool onboardingDone() const { return onboardingDone_; }
  // The account whose catalogue every screen shows; none when no account is active.
  const std::optional<QString>& activeAccountId() const { return activeAccountId_; }
  // At launch the default (else the last-used) account opens on the start screen, instead of
  // the profiles screen.
  bool openDefaultOnLaunch() const { return openDefaultOnLaunch_; }
  // "en" or "ar"; none follows the system language.
  const std::optional<QString>& localeCode() const { return localeCode_; }
  StartScreen startScreen() const { return startScreen_; }
  // The player counts down to the next episode when one ends.
  bool autoplayNext() const { return autoplayNext_; }
  bool hardwareDecoding() const { return hardwareDecoding_; }
  // Preferred audio language codes, most preferred first.
  const QStringList& audioLanguages() const { return audioLanguages_; }
  // "auto" or a video height as text ("2160", "1080", "720", "480").
  const QString& defaultQuality() const { return defaultQuality_; }
  SubtitleSize subtitleSize() const { return subtitleSize_; }
  SubtitleStyle subtitleStyle() const { return subtitleStyle_; }
  // The language of the last chosen subtitle track; none means subtitles off.
  const std::optional<QString>& subtitleLanguage() const { return subtitleLanguage_; }
  PlayerTheme theme() const { return theme_; }
  // A guide older than this many hours is refreshed when its account is opened.
  qint64 epgRefreshHours() const { return epgRefreshHours_; }
  // A catalogue synced more than 24 hours ago is synced again when its account is opened.
  bool autoUpdatePlaylist() const { return autoUpdatePlaylist_; }
  // Categories that look adult are hidden from the browsing screens.
  bool adultFilter() const { return adultFilter_; }
  // How long a correct parental PIN keeps content unlocked.
  qint64 relockMinutes() const { return relockMinutes_; }
  // The last search queries, newest first, at most ten.
  const QStringList& recentSearches() const { return recentSearches_; }
  // Accounts added without saving them as profiles; deleted at the next launch.
  const QStringList& temporaryAccountIds() const { return temporaryAccountIds_; }

 private:
  bool onboardingDone_ = false;
  std::optional<QString> activeAccountId_;
  bool openDefaultOnLaunch_ = true;
  std::optional<QString> localeCode_;
  StartScreen startScreen_ = StartScreen::home;
  bool autoplayNext_ = true;
  bool hardwareDecoding_ = true;
  QStringList audioLanguages_{QStringLiteral("ar"), QStringLiteral("en")};
  QString defaultQuality_ = QStringLiteral("auto");
  SubtitleSize subtitleSize_ = SubtitleSize::medium;
  SubtitleStyle subtitleStyle_ = SubtitleStyle::outline;
  std::optional<QString> subtitleLanguage_;
  PlayerTheme theme_ = PlayerTheme::dark;
  qint64 epgRefreshHours_ = 12;
  bool autoUpdatePlaylist_ = true;
  bool adultFilter_ = true;
  qint64 relockMinutes_ = 5;
  QStringList recentSearches_;
  QStringList temporaryAccountIds_;
};

}  // namespace zelvo
