/*
 * Translates between the AppSettings record and the JSON object in the preferences file. The key
 * constants are shared by three places that must agree: settingsKeys gives the store its
 * allow-list, readSettings builds the first record from the store, and settingsToJson writes a
 * record back. A new preference needs a key and an entry in all three.
 */
#include "data/settings/stored_settings.h"

#include <QDir>
#include <QStringView>
#include <utility>
#include <vector>

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// These texts are the names in the saved file. After a rename, the value under the old name is no
// longer allow-listed, so it is dropped at loading and the preference returns to its default.
constexpr QStringView kOnboardingDone = u"onboarding_done";
constexpr QStringView kActiveAccount = u"active_account";
constexpr QStringView kOpenDefaultOnLaunch = u"open_default_on_launch";
constexpr QStringView kLocale = u"locale";
constexpr QStringView kStartScreen = u"start_screen";
constexpr QStringView kAutoplayNext = u"autoplay_next";
constexpr QStringView kHardwareDecoding = u"hardware_decoding";
constexpr QStringView kAudioLanguages = u"audio_languages";
constexpr QStringView kDefaultQuality = u"default_quality";
constexpr QStringView kSubtitleSize = u"subtitle_size";
constexpr QStringView kSubtitleStyle = u"subtitle_style";
constexpr QStringView kSubtitleLanguage = u"subtitle_language";
constexpr QStringView kTheme = u"theme";
constexpr QStringView kEpgRefreshHours = u"epg_refresh_hours";
constexpr QStringView kAutoUpdatePlaylist = u"auto_update_playlist";
constexpr QStringView kAdultFilter = u"adult_filter";
constexpr QStringView kRelockMinutes = u"relock_minutes";
constexpr QStringView kRecentSearches = u"recent_searches";
constexpr QStringView kTemporaryAccounts = u"temporary_accounts";

// Enums are stored by name, so a renamed value no longer matches files saved before. None comes
// back for a missing key or a value that is no text, which makes copyWith keep the default.
template <StoredEnum Enum>
std::optional<Enum> readEnum(const PreferencesStore& store, QStringView key) {
  const std::optional<QString> name = store.readText(key);
  return name ? enumNamed<Enum>(*name) : std::nullopt;
}

// Builds the members of the stored object, in the order they are added.
class Members {
 public:
  void add(QStringView key, JsonValue value) {
    members_.push_back({key.toString(), std::move(value)});
  }
  // An empty list is written as an empty array, not left out. Read back, it is an empty list
  // again; were the key missing, audio languages would return to "ar" and "en".
  void add(QStringView key, const QStringList& texts) {
    add(key, JsonArray(std::vector<JsonValue>(texts.begin(), texts.end())));
  }
  template <StoredEnum Enum>
  void add(QStringView key, Enum value) {
    add(key, nameOf(value).toString());
  }
  // Leaving the key out is how none is stored. It also erases an earlier value, because the store
  // replaces its whole content with each save.
  void addUnlessNone(QStringView key, const std::optional<QString>& text) {
    if (text) {
      add(key, *text);
    }
  }
  // Moves the members out, so it is called once, after the last add.
  JsonObject take() { return JsonObject(std::move(members_)); }

 private:
  std::vector<JsonMember> members_;
};

}  // namespace

// The store throws for a key that is not in this list. A key left out here would make readSettings
// throw when it reads that key, and fail the saves that contain it. The list is built on the first
// call and shared afterwards.
const QStringList& settingsKeys() {
  static const QStringList keys = [] {
    QStringList list;
    for (QStringView key :
         {kOnboardingDone, kActiveAccount, kOpenDefaultOnLaunch, kLocale, kStartScreen,
          kAutoplayNext, kHardwareDecoding, kAudioLanguages, kDefaultQuality, kSubtitleSize,
          kSubtitleStyle, kSubtitleLanguage, kTheme, kEpgRefreshHours, kAutoUpdatePlaylist,
          kAdultFilter, kRelockMinutes, kRecentSearches, kTemporaryAccounts}) {
      list.append(key.toString());
    }
    return list;
  }();
  return keys;
}

// Not a coroutine itself: the path is built before open() is called and passed by value, so
// `folder` need only live for the call.
QCoro::Task<std::shared_ptr<PreferencesStore>> openPreferences(const QString& folder) {
  return PreferencesStore::open(QDir(folder).filePath(u"preferences.json"_s), settingsKeys());
}

// Starts from a default record and lays the stored values over it. A read that gives none leaves
// an empty change, which keeps the default: a relock_minutes stored as the text "30" is no
// integer, so the delay stays 5. The lambdas borrow `store`, which is enough because copyWith
// calls them before it returns.
AppSettings readSettings(const PreferencesStore& store) {
  // A text absent from the store stays none, so the nullable fields need no default.
  return AppSettings().copyWith({
      .onboardingDone = store.readBool(kOnboardingDone),
      .activeAccountId = [&] { return store.readText(kActiveAccount); },
      .openDefaultOnLaunch = store.readBool(kOpenDefaultOnLaunch),
      .localeCode = [&] { return store.readText(kLocale); },
      .startScreen = readEnum<StartScreen>(store, kStartScreen),
      .autoplayNext = store.readBool(kAutoplayNext),
      .hardwareDecoding = store.readBool(kHardwareDecoding),
      .audioLanguages = store.readTextList(kAudioLanguages),
      .defaultQuality = store.readText(kDefaultQuality),
      .subtitleSize = readEnum<SubtitleSize>(store, kSubtitleSize),
      .subtitleStyle = readEnum<SubtitleStyle>(store, kSubtitleStyle),
      .subtitleLanguage = [&] { return store.readText(kSubtitleLanguage); },
      .theme = readEnum<PlayerTheme>(store, kTheme),
      .epgRefreshHours = store.readInt(kEpgRefreshHours),
      .autoUpdatePlaylist = store.readBool(kAutoUpdatePlaylist),
      .adultFilter = store.readBool(kAdultFilter),
      .relockMinutes = store.readInt(kRelockMinutes),
      .recentSearches = store.readTextList(kRecentSearches),
      .temporaryAccountIds = store.readTextList(kTemporaryAccounts),
  });
}

// Writes the complete record, defaults included, because replaceAll drops whatever is not passed
// to it. A default record gives 16 of the 19 keys; the active account, the locale and the subtitle
// language are none and stay out. Since defaults are saved as well, a default changed later in
// AppSettings does not reach files that already hold the key.
JsonObject settingsToJson(const AppSettings& settings) {
  Members members;
  members.add(kOnboardingDone, settings.onboardingDone());
  members.addUnlessNone(kActiveAccount, settings.activeAccountId());
  members.add(kOpenDefaultOnLaunch, settings.openDefaultOnLaunch());
  members.addUnlessNone(kLocale, settings.localeCode());
  members.add(kStartScreen, settings.startScreen());
  members.add(kAutoplayNext, settings.autoplayNext());
  members.add(kHardwareDecoding, settings.hardwareDecoding());
  members.add(kAudioLanguages, settings.audioLanguages());
  members.add(kDefaultQuality, settings.defaultQuality());
  members.add(kSubtitleSize, settings.subtitleSize());
  members.add(kSubtitleStyle, settings.subtitleStyle());
  members.addUnlessNone(kSubtitleLanguage, settings.subtitleLanguage());
  members.add(kTheme, settings.theme());
  members.add(kEpgRefreshHours, settings.epgRefreshHours());
  members.add(kAutoUpdatePlaylist, settings.autoUpdatePlaylist());
  members.add(kAdultFilter, settings.adultFilter());
  members.add(kRelockMinutes, settings.relockMinutes());
  members.add(kRecentSearches, settings.recentSearches());
  members.add(kTemporaryAccounts, settings.temporaryAccountIds());
  return members.take();
}

}  // namespace zelvo
