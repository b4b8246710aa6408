/*
 * Checks the settings record on its own and then the reading of single stored values. Records are
 * mostly compared through the JSON they are saved as. The reading cases make a full round trip: a
 * file with one key is opened as a store, read into settings and turned back into text, in which
 * the expected member is looked for.
 */
#include "data/settings/app_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/json/json_writer.h"
#include "data/settings/stored_settings.h"
#include "default_settings_json.h"
#include "support/file_contents.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Comparing this text covers all saved fields at once, along with their key names and order.
QString saved(const AppSettings& settings) {
  return writeJson(settingsToJson(settings));
}

TEST(AppSettings, ADefaultRecordSavesTheSixteenDefaults) {
  EXPECT_EQ(saved(AppSettings()), QString::fromUtf8(testing::kDefaultSettingsJson));
}

TEST(AppSettings, CopyWithReplacesOnlyTheGivenFields) {
  // An empty list counts as a given value, so the audio languages become empty instead of keeping
  // the default two.
  const AppSettings changed = AppSettings().copyWith({
      .activeAccountId = [] { return std::optional(u"acc"_s); },
      .localeCode = [] { return std::optional(u"ar"_s); },
      .startScreen = StartScreen::favorites,
      .audioLanguages = QStringList(),
      .theme = PlayerTheme::amoled,
      .relockMinutes = 60,
  });
  EXPECT_EQ(changed.activeAccountId(), u"acc"_s);
  EXPECT_EQ(changed.localeCode(), u"ar"_s);
  EXPECT_EQ(changed.startScreen(), StartScreen::favorites);
  EXPECT_TRUE(changed.audioLanguages().isEmpty());
  EXPECT_EQ(changed.theme(), PlayerTheme::amoled);
  EXPECT_EQ(changed.relockMinutes(), 60);
  EXPECT_EQ(changed.epgRefreshHours(), 12);  // untouched

  // With nothing given, the fields that can be none keep their values as well.
  EXPECT_EQ(saved(changed.copyWith({})), saved(changed));

  // Clearing the account must leave the locale, the other field of that kind, as it was.
  const AppSettings cleared =
      changed.copyWith({.activeAccountId = [] { return std::optional<QString>(); }});
  EXPECT_EQ(cleared.activeAccountId(), std::nullopt);
  EXPECT_EQ(cleared.localeCode(), u"ar"_s);
}

// Reading one stored key: the member as the file holds it, and the member saved back from the
// settings read.
struct StoredCase {
  // A bare JSON member; the test puts the braces around it.
  const char* stored;
  // Only has to occur somewhere in the saved text, so it may span neighbouring keys.
  const char* read;
};

class ReadingStoredSettings : public ::testing::TestWithParam<StoredCase> {};

TEST_P(ReadingStoredSettings, ReadsTheValueOrFallsBackToTheDefault) {
  const QTemporaryDir folder;
  // The file holds this one key, so the other fields come from their defaults.
  const QByteArray stored = "{" + QByteArray(GetParam().stored) + "}";
  testing::writeFileContents(folder.filePath(u"preferences.json"_s), stored);

  // The temporary shared pointer lives until the end of the statement, so the store is still there
  // while its values are read.
  const QString text = saved(readSettings(*testing::waitFor(openPreferences(folder.path()))));
  EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().read))) << text.toStdString();
}

// A wrong type or an unknown spelling gives the default: the text "48" reads as 12 hours and the
// number 0 as true. An empty list is a valid value and stays empty, while a bare "en" gives the
// default list. The locale case expects two keys side by side, which shows that no locale was
// written between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingStoredSettings,
    ::testing::Values(
        StoredCase{R"("start_screen":"movies")", R"("start_screen":"movies")"},
        StoredCase{R"("start_screen":"Movies")", R"("start_screen":"home")"},
        StoredCase{R"("start_screen":7)", R"("start_screen":"home")"},
        StoredCase{R"("subtitle_size":"large")", R"("subtitle_size":"large")"},
        StoredCase{R"("subtitle_style":"box")", R"("subtitle_style":"box")"},
        StoredCase{R"("theme":"AMOLED")", R"("theme":"dark")"},
        StoredCase{R"("audio_languages":[])", R"("audio_languages":[])"},
        StoredCase{R"("audio_languages":"en")", R"("audio_languages":["ar","en"])"},
        StoredCase{R"("epg_refresh_hours":48)", R"("epg_refresh_hours":48)"},
        StoredCase{R"("epg_refresh_hours":"48")", R"("epg_refresh_hours":12)"},
        StoredCase{R"("adult_filter":0)", R"("adult_filter":true)"},
        StoredCase{R"("default_quality":"1080")", R"("default_quality":"1080")"},
        StoredCase{R"("active_account":"a1")", R"("onboarding_done":false,"active_account":"a1")"},
        StoredCase{R"("locale":false)", R"("open_default_on_launch":true,"start_screen")"},
        StoredCase{R"("temporary_accounts":["t1","t2"])", R"("temporary_accounts":["t1","t2"])"}));

}  // namespace
}  // namespace zelvo
