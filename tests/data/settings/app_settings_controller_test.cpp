/*
 * Runs an AppSettingsController over a real preferences file in a temporary folder and checks both
 * the settings it holds and what reaches the disk. The usual path is to open a store, build a
 * controller on it, wait for an update, then read the file or build a second controller to see
 * what was kept. An update returns a task, so a test can wait for the save or hold the task to
 * look at the state before it. The last test gets its controller through the providers instead.
 */
#include "data/settings/app_settings_controller.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "core/json/json_writer.h"
#include "core/providers/providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "default_settings_json.h"
#include "support/file_contents.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

class AppSettingsControllerTest : public ::testing::Test {
 protected:
  // The name has to be the one openPreferences() looks for, because restart() hands over only the
  // folder.
  QString path() const { return folder_.filePath(u"preferences.json"_s); }

  void writeFile(const QByteArray& content) const { testing::writeFileContents(path(), content); }
  QByteArray readFile() const { return testing::readFileContents(path()); }

  // A controller over the file as it is now, as at the next start of the program.
  std::unique_ptr<AppSettingsController> restart() {
    // The controller is built from the dereferenced store, so the fixture holds the shared pointer
    // and the store outlives the controllers made in a test body. Earlier stores stay open beside
    // the new one.
    stores_.push_back(testing::waitFor(openPreferences(folder_.path())));
    return std::make_unique<AppSettingsController>(*stores_.back());
  }

  QTemporaryDir folder_;
  std::vector<std::shared_ptr<PreferencesStore>> stores_;
};

// The returned function owns its copy of the list, so it stays usable after the argument is gone.
// Fields other than the recent searches are carried over by copyWith.
auto withRecentSearches(QStringList searches) {
  return [searches](const AppSettings& settings) {
    return settings.copyWith({.recentSearches = searches});
  };
}

TEST_F(AppSettingsControllerTest, AChangeSavesEveryKeyInOneFile) {
  const auto controller = restart();
  EXPECT_TRUE(readFile().isNull());  // nothing is written before the first change

  // An update that alters no field is still saved: the file appears, with the defaults written
  // out.
  testing::waitFor(
      controller->update([](const AppSettings& settings) { return settings.copyWith({}); }));
  EXPECT_EQ(readFile(), testing::kDefaultSettingsJson);
}

TEST_F(AppSettingsControllerTest, AWrongCaseStartScreenReadsAsTheDefault) {
  // Only the capital M separates this from the stored spelling "movies", so matching is exact. The
  // valid theme beside it must still load: one bad value does not discard the rest.
  writeFile(R"({"start_screen":"Movies","theme":"amoled"})");
  const auto controller = restart();
  EXPECT_EQ(controller->settings().startScreen(), StartScreen::home);
  EXPECT_EQ(controller->settings().theme(), PlayerTheme::amoled);
}

TEST_F(AppSettingsControllerTest, EveryFieldSurvivesARestart) {
  const auto controller = restart();
  // Each value here differs from its default, so a field lost in saving or reading shows up in the
  // comparison. Fields that can be none take a function, which keeps "set to none" apart from "not
  // given". The function is used twice: through the controller, and directly on a default record.
  const auto change = [](const AppSettings& settings) {
    return settings.copyWith({
        .onboardingDone = true,
        .activeAccountId = [] { return std::optional(u"acc"_s); },
        .openDefaultOnLaunch = false,
        .localeCode = [] { return std::optional(u"ar"_s); },
        .startScreen = StartScreen::series,
        .autoplayNext = false,
        .hardwareDecoding = false,
        .audioLanguages = QStringList{u"fr"_s},
        .defaultQuality = u"720"_s,
        .subtitleSize = SubtitleSize::large,
        .subtitleStyle = SubtitleStyle::shadow,
        .subtitleLanguage = [] { return std::optional(u"en"_s); },
        .theme = PlayerTheme::system,
        .epgRefreshHours = 48,
        .autoUpdatePlaylist = false,
        .adultFilter = false,
        .relockMinutes = 30,
        .recentSearches = QStringList{u"news"_s},
        .temporaryAccountIds = QStringList{u"tmp"_s},
    });
  };
  testing::waitFor(controller->update(change));
  const QString expected = writeJson(settingsToJson(controller->settings()));
  EXPECT_EQ(writeJson(settingsToJson(restart()->settings())), expected);
  // This side touches neither controller nor file. Without it, a field dropped by the update
  // itself would be missing from both texts above and go unnoticed.
  EXPECT_EQ(writeJson(settingsToJson(change(AppSettings()))), expected);
}

TEST_F(AppSettingsControllerTest, ANoneFieldRemovesItsKey) {
  const auto controller = restart();
  testing::waitFor(controller->update([](const AppSettings& settings) {
    return settings.copyWith({.activeAccountId = [] { return std::optional(u"acc"_s); }});
  }));
  EXPECT_TRUE(readFile().contains(R"("active_account":"acc")"));

  // The function is given but returns an empty optional, which clears the field; leaving the
  // member out would keep "acc". The save then drops the key instead of writing a null.
  testing::waitFor(controller->update([](const AppSettings& settings) {
    return settings.copyWith({.activeAccountId = [] { return std::optional<QString>(); }});
  }));
  EXPECT_FALSE(readFile().contains("active_account"));
  EXPECT_EQ(restart()->settings().activeAccountId(), std::nullopt);
}

TEST_F(AppSettingsControllerTest, AnUpdateIsPublishedBeforeItIsSaved) {
  const auto controller = restart();
  std::vector<QStringList> heard;
  // The handler reads the settings during the signal, so the new value must already be in place
  // when changed is emitted.
  QObject::connect(controller.get(), &AppSettingsController::changed, controller.get(),
                   [&] { heard.push_back(controller->settings().recentSearches()); });

  // A QCoro task starts running at the call, so each update gets as far as publishing before
  // control returns here, although nothing has waited for it yet.
  QCoro::Task<> first = controller->addRecentSearch(u"a"_s);
  QCoro::Task<> second = controller->addRecentSearch(u"b"_s);
  // Both were heard while their saves were still on their way, the second built on the first.
  EXPECT_EQ(heard, (std::vector<QStringList>{{u"a"_s}, {u"b"_s, u"a"_s}}));

  // Both saves have to be over before the restart below, or the file could be read without the
  // second search.
  testing::waitFor(std::move(first));
  testing::waitFor(std::move(second));
  EXPECT_EQ(restart()->settings().recentSearches(), (QStringList{u"b"_s, u"a"_s}));
}

TEST_F(AppSettingsControllerTest, AFailedSaveFailsTheUpdateButKeepsTheNewSettings) {
  // The store is opened while the folder does not exist yet, which is allowed. The blocker comes
  // afterwards, so it is the save that fails and not the opening.
  const auto store = testing::waitFor(
      PreferencesStore::open(folder_.filePath(u"blocked/preferences.json"_s), settingsKeys()));
  QFile blocker(folder_.filePath(u"blocked"_s));  // a plain file where the folder goes
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  AppSettingsController controller(*store);

  // The error of the save comes out where the task is waited for.
  EXPECT_THROW(testing::waitFor(controller.update([](const AppSettings& settings) {
                 return settings.copyWith({.theme = PlayerTheme::amoled});
               })),
               std::runtime_error);
  // The new theme is not rolled back, so memory is now ahead of the disk.
  EXPECT_EQ(controller.settings().theme(), PlayerTheme::amoled);
}

// The list to start from, the text as typed, and the list expected afterwards, newest first.
struct RecentSearchCase {
  QStringList before;
  QString query;
  QStringList after;
};

TEST_F(AppSettingsControllerTest, RecordsRecentSearches) {
  QStringList eleven;
  // Fills the list newest first, from q10 down to q1, which makes ten entries.
  for (int index = 10; index >= 1; --index) {
    eleven << u"q%1"_s.arg(index);
  }
  // The new search and q10 to q2 make ten again; q1, the oldest, drops off the end.
  const QStringList lastTen = QStringList{u"new"_s} + eleven.first(9);
  // In order: the query is trimmed and replaces "news" despite the different case, keeping the new
  // spelling; both "B" and "b" give way to a single "b" in front; a full list loses its oldest
  // entry; a no-break space and an ideographic space are trimmed like ordinary ones.
  const std::vector<RecentSearchCase> cases{
      {{u"news"_s, u"sport"_s}, u"  News \t"_s, {u"News"_s, u"sport"_s}},
      {{u"a"_s, u"B"_s, u"c"_s, u"b"_s}, u"b"_s, {u"b"_s, u"a"_s, u"c"_s}},
      {eleven, u"new"_s, lastTen},
      {{u"x"_s}, u"\u00a0y\u3000"_s, {u"y"_s, u"x"_s}},
  };
  const auto controller = restart();
  for (const RecentSearchCase& recent : cases) {
    SCOPED_TRACE(recent.query.toStdString());
    // Replaces the whole list, so the cases can share one controller without affecting each other.
    testing::waitFor(controller->update(withRecentSearches(recent.before)));
    testing::waitFor(controller->addRecentSearch(recent.query));
    EXPECT_EQ(controller->settings().recentSearches(), recent.after);
  }
}

TEST_F(AppSettingsControllerTest, ABlankSearchChangesAndWritesNothing) {
  const auto controller = restart();
  int changes = 0;
  QObject::connect(controller.get(), &AppSettingsController::changed, controller.get(),
                   [&] { ++changes; });

  QCoro::Task<> recording = controller->addRecentSearch(u" \t\n"_s);
  // The task is ready without any waiting, so no save is pending and the file can be checked at
  // once.
  EXPECT_TRUE(recording.isReady());
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(readFile().isNull());
  EXPECT_TRUE(controller->settings().recentSearches().isEmpty());
}

TEST_F(AppSettingsControllerTest, AFieldWatcherHearsOnlyChangesOfItsField) {
  const auto controller = restart();
  QObject context;
  std::vector<PlayerTheme> themes;
  // The handler is called once with the current value when the watch is set up, which is why the
  // expected lists begin with the defaults.
  controller->watchField(&context, &AppSettings::theme,
                         [&](PlayerTheme theme) { themes.push_back(theme); });
  std::vector<std::optional<QString>> locales;
  controller->watchField(&context, &AppSettings::localeCode,
                         [&](const std::optional<QString>& code) { locales.push_back(code); });

  const auto set = [&](AppSettings::Changes changes) {
    // Waiting here finishes each update before the next begins, and keeps `changes` alive for as
    // long as the function refers to it.
    testing::waitFor(controller->update(
        [&changes](const AppSettings& settings) { return settings.copyWith(changes); }));
  };
  set({.startScreen = StartScreen::live});
  set({.theme = PlayerTheme::amoled});
  set({.theme = PlayerTheme::amoled});
  set({.localeCode = [] { return std::optional(u"ar"_s); }});
  set({.localeCode = [] { return std::optional<QString>(); }});

  // dark comes from setting up the watch and amoled from the second update. Setting amoled again,
  // or changing the start screen or the locale, adds nothing.
  EXPECT_EQ(themes, (std::vector{PlayerTheme::dark, PlayerTheme::amoled}));
  EXPECT_EQ(locales, (std::vector<std::optional<QString>>{std::nullopt, u"ar"_s, std::nullopt}));
}

TEST(AppSettingsProviders, TheSettingsComeFromTheInstalledStore) {
  Providers unconfigured;
  try {
    // The exception is expected from this call: with no store installed, the settings cannot be
    // built.
    unconfigured.get(appSettingsProvider);
    FAIL() << "built settings without a preferences store";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "override in main");
  }

  const QTemporaryDir folder;
  testing::writeFileContents(folder.filePath(u"preferences.json"_s), R"({"onboarding_done":true})");
  Providers providers;
  // The override is in place before the first get. The stored true differs from the default false,
  // so it can only have come from this file.
  providers.override(preferencesProvider, testing::waitFor(openPreferences(folder.path())));
  AppSettingsController& controller = providers.get(appSettingsProvider);
  EXPECT_TRUE(controller.settings().onboardingDone());
  // A second get gives the same controller, so its users share one set of settings.
  EXPECT_EQ(&providers.get(appSettingsProvider), &controller);
}

}  // namespace
}  // namespace zelvo
