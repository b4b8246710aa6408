#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QQuickItem>
#include <chrono>

#include "data/credentials/account_credentials.h"
#include "data/credentials/credential_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/settings/settings_view_model.h"
#include "shared/design/icons/icon_table.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/accessible_reading.h"
#include "support/http_test_server.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/settings_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

class SettingsScreenTest : public ScreenTest {
 protected:
  void SetUp() override { QAccessible::setActive(true); }
  // The syncs and guide refreshes the screen started end before their controller goes.
  void TearDown() override {
    const SyncController& sync = screen.providers().get(syncControllerProvider);
    EXPECT_TRUE(waitUntil([&] { return sync.inFlight().isEmpty(); }));
    ScreenTest::TearDown();
  }

  // The screen over the world, once its values have arrived; in the system's language (English)
  // unless one is chosen.
  SettingsViewModel& load(const SettingsWorld& world = {}, QSize size = kCompactWindow,
                          std::optional<ScreenLanguage> language = std::nullopt) {
    prepareSettingsWorld(screen, world);
    if (language) {
      screen.setLanguage(*language);
    }
    QQuickItem* root = screen.load(ScreenSource::type(u"SettingsScreen"_s), {}, size);
    SettingsViewModel& settings = *root->findChild<SettingsViewModel*>();
    EXPECT_TRUE(waitUntil([&] {
      return settings.storage()->known() && !settings.parentalSubtitle().isEmpty() &&
             settings.accountsValue() != u"0"_s &&
             (!world.activeAccount || !settings.guideSourcesValue().isEmpty());
    }));
    screen.advance(16ms);
    return settings;
  }

  QString value(const QString& row) {
    return screen.item(QString(u"row_"_s + row))->property("value").toString();
  }
  QString subtitle(const QString& row) {
    return screen.item(QString(u"row_"_s + row))->property("subtitle").toString();
  }
  bool shown(const QString& name) { return screen.item(name)->isVisible(); }
  // The rows shown, by their names without "row_", in screen order.
  QStringList shownRows() {
    static const QStringList kRows{u"language"_s,
                                   u"startScreen"_s,
                                   u"autoplayNext"_s,
                                   u"preferredPlayer"_s,
                                   u"hardwareDecoding"_s,
                                   u"audioLanguage"_s,
                                   u"subtitles"_s,
                                   u"defaultQuality"_s,
                                   u"theme"_s,
                                   u"guideSources"_s,
                                   u"guideRefresh"_s,
                                   u"guideShift"_s,
                                   u"autoUpdate"_s,
                                   u"parental"_s,
                                   u"accounts"_s,
                                   u"version"_s,
                                   u"legal"_s};
    QStringList rows;
    for (const QString& row : kRows) {
      if (screen.item(QString(u"row_"_s + row))->isVisible()) {
        rows.append(row);
      }
    }
    return rows;
  }
  // How many items are named `prefix` followed by 0, 1, 2 and so on.
  int countNumbered(const QString& prefix) {
    int count = 0;
    while (screen.find(QString(prefix + QString::number(count))) != nullptr) {
      ++count;
    }
    return count;
  }
  void openRow(const QString& row) {
    screen.scrollUntilShown(u"settingsPage"_s, QString(u"row_"_s + row));
    screen.click(QString(u"row_"_s + row));
    screen.advance(500ms);
  }
  const AppSettings& stored() { return screen.providers().get(appSettingsProvider).settings(); }
  Account account() {
    return *zelvo::testing::waitFor(
        screen.providers().get(accountRepositoryProvider).byId(u"home-fiber"_s));
  }
  qint64 programmes() {
    return zelvo::testing::waitFor(
        screen.providers().get(databaseProvider).read([](db::Reader& reader) {
          return reader.queryInt("SELECT COUNT(*) AS n FROM epg_programmes");
        }));
  }
  QString location() { return screen.providers().get(appRouterProvider).location(); }
};

TEST_F(SettingsScreenTest, ShowsEveryRowWithItsValueInOrder) {
  load();
  EXPECT_EQ(value(u"language"_s), u"System default"_s);
  EXPECT_EQ(value(u"startScreen"_s), u"Home"_s);
  EXPECT_EQ(value(u"preferredPlayer"_s), u"Zelvo Player"_s);
  EXPECT_EQ(value(u"audioLanguage"_s), u"Arabic, then English"_s);
  EXPECT_EQ(value(u"subtitles"_s), u"Medium · outline"_s);
  EXPECT_EQ(value(u"defaultQuality"_s), u"Auto"_s);
  EXPECT_EQ(value(u"guideSources"_s), u"Provider + 1"_s);
  EXPECT_EQ(value(u"guideRefresh"_s), u"Every 12 h"_s);
  EXPECT_EQ(subtitle(u"guideRefresh"_s), u"Last updated today, 07:15"_s);
  EXPECT_EQ(value(u"guideShift"_s), u"+0 h"_s);
  EXPECT_EQ(subtitle(u"parental"_s), u"PIN on · 2 categories locked"_s);
  EXPECT_EQ(value(u"accounts"_s), u"2"_s);
  EXPECT_FALSE(value(u"version"_s).isEmpty());
  EXPECT_EQ(screen.item(u"themeSegments")->property("selected").toInt(), 0);
  EXPECT_EQ(
      shownRows(),
      (QStringList{u"language"_s, u"startScreen"_s, u"autoplayNext"_s, u"preferredPlayer"_s,
                   u"hardwareDecoding"_s, u"audioLanguage"_s, u"subtitles"_s, u"defaultQuality"_s,
                   u"theme"_s, u"guideSources"_s, u"guideRefresh"_s, u"guideShift"_s,
                   u"autoUpdate"_s, u"parental"_s, u"accounts"_s, u"version"_s, u"legal"_s}));
  EXPECT_TRUE(shown(u"accountCard"_s));
  EXPECT_EQ(screen.item(u"accountCardCounts")->property("text").toString(),
            u"1,234 channels · 5,210 movies · 860 series"_s);
  EXPECT_EQ(announced(screen.item(u"row_language")),
            std::pair(QAccessible::Button, u"Language, System default"_s));
  EXPECT_EQ(announced(screen.item(u"switch_autoplayNext")),
            std::pair(QAccessible::CheckBox, u"Auto-play next episode"_s));
}

TEST_F(SettingsScreenTest, WithoutAPinOrAnAccountTheRowsSaySoAndTheGuideGoes) {
  SettingsViewModel& settings = load({.withPin = false, .activeAccount = false});
  EXPECT_EQ(settings.parentalSubtitle(), u"Off — set a PIN to lock content"_s);
  EXPECT_FALSE(shown(u"accountCard"_s));
  EXPECT_FALSE(shown(u"section_guide"_s));
  EXPECT_FALSE(shownRows().contains(u"guideShift"_s));
}

TEST_F(SettingsScreenTest, SearchKeepsMatchingRowsAndSaysWhenNothingMatches) {
  SettingsViewModel& settings = load();
  screen.click(u"settingsSearchButton");
  screen.advance(300ms);
  ASSERT_TRUE(screen.focusedItem() != nullptr) << "the field takes the keyboard as it appears";
  screen.type(u"  PLAY "_s);
  screen.advance(16ms);
  EXPECT_EQ(shownRows(), (QStringList{u"autoplayNext"_s, u"preferredPlayer"_s,
                                      u"hardwareDecoding"_s, u"audioLanguage"_s, u"subtitles"_s,
                                      u"defaultQuality"_s, u"autoUpdate"_s}));
  EXPECT_FALSE(shown(u"accountCard"_s)) << "hidden while a query is typed";
  EXPECT_FALSE(shown(u"noSettingsMatch"_s));

  settings.search()->setQuery(u" zzz "_s);
  screen.advance(16ms);
  EXPECT_TRUE(shownRows().isEmpty());
  EXPECT_TRUE(shown(u"noSettingsMatch"_s));
  EXPECT_EQ(screen.item(u"noSettingsMatch")->property("text").toString(),
            u"No settings match “\u2068zzz\u2069”"_s);

  screen.click(u"settingsSearchCancel");
  screen.advance(300ms);
  EXPECT_TRUE(shown(u"accountCard"_s));
  EXPECT_EQ(shownRows().size(), 17);
  EXPECT_EQ(settings.search()->query(), QString());
}

TEST_F(SettingsScreenTest, ChoosingALanguageSwitchesTheScreenAtOnce) {
  load();
  openRow(u"language"_s);
  screen.click(u"pickOption_2");  // العربية
  screen.advance(500ms);
  EXPECT_EQ(stored().localeCode(), u"ar"_s);
  EXPECT_EQ(screen.item(u"settingsTitle")->property("text").toString(), u"الإعدادات"_s);
  EXPECT_EQ(value(u"language"_s), u"العربية"_s);
  screen.scrollUntilShown(u"settingsPage"_s, u"settingsSearchButton"_s);
  EXPECT_LT(screen.item(u"settingsSearchButton")->mapToScene(QPointF(0, 0)).x(), 100)
      << "the layout turned right to left";

  openRow(u"language"_s);
  screen.click(u"pickOption_0");  // the system's language
  screen.advance(500ms);
  EXPECT_EQ(stored().localeCode(), std::nullopt);
  EXPECT_EQ(value(u"language"_s), u"System default"_s);
}

TEST_F(SettingsScreenTest, PickersMarkTheStoredValueAndWriteTheChoice) {
  load();
  const struct {
    QString row;
    int options;
    int marked;
    int chosen;
    std::function<bool(const AppSettings&)> written;
  } cases[] = {
      {u"startScreen"_s, 5, 0, 2,
       [](const AppSettings& now) { return now.startScreen() == StartScreen::movies; }},
      {u"defaultQuality"_s, 5, 0, 1,
       [](const AppSettings& now) { return now.defaultQuality() == u"2160"_s; }},
      {u"guideRefresh"_s, 4, 1, 3,
       [](const AppSettings& now) { return now.epgRefreshHours() == 48; }},
  };
  for (const auto& [row, options, marked, chosen, written] : cases) {
    openRow(row);
    EXPECT_EQ(countNumbered(u"pickOption_"_s), options) << row.toStdString();
    EXPECT_TRUE(screen.item(u"pickOption_%1"_s.arg(marked))->property("selected").toBool())
        << row.toStdString();
    screen.click(u"pickOption_%1"_s.arg(chosen));
    screen.advance(500ms);
    EXPECT_TRUE(written(stored())) << row.toStdString();
  }
  EXPECT_EQ(value(u"startScreen"_s), u"Movies"_s);
  EXPECT_EQ(value(u"defaultQuality"_s), u"2160p"_s);
  EXPECT_EQ(value(u"guideRefresh"_s), u"Every 48 h"_s);
}

TEST_F(SettingsScreenTest, GuideShiftListsTwentyFiveHoursAndStoresTheChoiceOnTheAccount) {
  load();
  openRow(u"guideShift"_s);
  EXPECT_EQ(screen.item(u"pickOptions")->property("count").toInt(), 25);
  EXPECT_EQ(screen.item(u"pickOption_12")->property("label").toString(), u"+0 h"_s);
  EXPECT_TRUE(screen.item(u"pickOption_12")->property("selected").toBool());
  EXPECT_EQ(screen.item(u"pickOption_10")->property("label").toString(), u"\u22122 h"_s);
  screen.click(screen.scrollUntilShown(u"pickOptions"_s, u"pickOption_10"_s));
  ASSERT_TRUE(waitUntil([&] { return account().guideShiftMinutes == -120; }));
  screen.advance(16ms);
  EXPECT_EQ(value(u"guideShift"_s), u"\u22122 h"_s);
}

TEST_F(SettingsScreenTest, AudioSheetTogglesLanguagesInOrderAndDismissingKeepsThem) {
  load();
  openRow(u"audioLanguage"_s);
  screen.click(u"audioOption_ar");  // ["en"]
  screen.advance(100ms);
  screen.pressKey(Qt::Key_Escape);
  screen.advance(500ms);
  EXPECT_EQ(stored().audioLanguages(), (QStringList{u"ar"_s, u"en"_s})) << "dismissed";

  openRow(u"audioLanguage"_s);
  screen.click(u"audioOption_ar");
  screen.advance(100ms);
  EXPECT_FALSE(
      screen.item(u"audioOption_ar")->findChild<QQuickItem*>(u"audioPlace"_s)->isVisible());
  screen.click(u"audioOption_ar");  // ["en", "ar"]
  screen.advance(100ms);
  EXPECT_EQ(announced(screen.item(u"audioOption_ar")).second, u"Arabic, 2"_s);
  screen.click(u"audioDone");
  screen.advance(500ms);
  EXPECT_EQ(stored().audioLanguages(), (QStringList{u"en"_s, u"ar"_s}));
  EXPECT_EQ(value(u"audioLanguage"_s), u"English, then Arabic"_s);

  openRow(u"audioLanguage"_s);
  screen.click(u"audioOption_en");
  screen.click(u"audioOption_ar");
  screen.click(u"audioDone");
  screen.advance(500ms);
  EXPECT_TRUE(stored().audioLanguages().isEmpty());
  EXPECT_EQ(value(u"audioLanguage"_s), u"Auto"_s);
}

class SettingsInEachLanguageTest : public SettingsScreenTest,
                                   public ::testing::WithParamInterface<ScreenLanguage> {};

// A phone's rows keep their titles on one line, and a sheet's texts begin where its title does.
TEST_P(SettingsInEachLanguageTest, RowTitlesKeepTheirLineAndSheetTextsShareTheTitlesEdge) {
  const bool arabic = GetParam() == ScreenLanguage::arabic;
  load({}, kCompactWindow, GetParam());
  for (const QString& row : {u"language"_s, u"audioLanguage"_s, u"subtitles"_s, u"defaultQuality"_s,
                             u"guideSources"_s, u"guideRefresh"_s}) {
    screen.scrollUntilShown(u"settingsPage"_s, QString(u"row_"_s + row));
    QQuickItem* title =
        screen.item(QString(u"row_"_s + row))->findChild<QQuickItem*>(u"rowTitle"_s);
    EXPECT_EQ(title->property("lineCount").toInt(), 1) << row.toStdString();
  }
  const auto edge = [&](QStringView name) {
    QQuickItem* item = screen.item(name);
    const QRectF box = item->mapRectToScene(QRectF(QPointF(0, 0), item->size()));
    return arabic ? box.right() : box.left();
  };
  openRow(u"audioLanguage"_s);
  EXPECT_EQ(edge(u"audioHint"), edge(u"sheetTitle"));
  screen.pressKey(Qt::Key_Escape);
  screen.advance(500ms);
  openRow(u"subtitles"_s);
  EXPECT_EQ(edge(u"subtitleSizeHeading"), edge(u"sheetTitle"));
  EXPECT_EQ(edge(u"subtitleStyleHeading"), edge(u"sheetTitle"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsInEachLanguageTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic));

TEST_F(SettingsScreenTest, SubtitleSheetSavesEachChangeAtOnce) {
  SettingsViewModel& settings = load();
  openRow(u"subtitles"_s);
  EXPECT_EQ(screen.item(u"subtitleSample")->property("text").toString(), u"♪ Arabic ♪"_s);
  settings.setSubtitleSize(2);
  settings.setSubtitleStyle(2);
  screen.advance(100ms);
  EXPECT_EQ(stored().subtitleSize(), SubtitleSize::large);
  EXPECT_EQ(stored().subtitleStyle(), SubtitleStyle::box);
  EXPECT_EQ(screen.item(u"subtitleSample")->property("font").value<QFont>().pixelSize(), 24);
  screen.pressKey(Qt::Key_Escape);
  screen.advance(500ms);
  EXPECT_EQ(value(u"subtitles"_s), u"Large · box"_s);
}

TEST_F(SettingsScreenTest, GuideSourcesHideCredentialsAndSaveTheOwnAddress) {
  load();
  openRow(u"guideSources"_s);
  QStringList subtitles;
  for (int index = 0; index < countNumbered(u"sourceRow_"_s); ++index) {
    QQuickItem* row = screen.item(QString(u"sourceRow_"_s + QString::number(index)));
    subtitles.append(row->property("title").toString() + u" "_s +
                     row->property("subtitle").toString());
  }
  const QString mask = u"\u2022\u2022\u2022\u2022\u2022\u2022"_s;
  EXPECT_EQ(subtitles,
            (QStringList{u"Your EPG URL guide.example.invalid/epg/eu1/"_s + mask + u"/epg.xml"_s,
                         u"From your provider tv.example.invalid:8080/xmltv.php"_s}));
  EXPECT_FALSE(subtitles.join(u' ').contains(u"password="_s));
  // The own address's field masks its password, and the account's where the path holds it.
  const QString field = screen.item(u"sourcesAddress")->property("text").toString();
  EXPECT_EQ(field, u"http://guide.example.invalid/epg/eu1/"_s + mask +
                       u"/epg.xml?token=abc&password="_s + mask);

  // Saving the address unchanged writes nothing.
  screen.click(u"sourcesSave");
  screen.advance(500ms);
  EXPECT_EQ(screen.providers().get(syncControllerProvider).inFlight().size(), 0);

  openRow(u"guideSources"_s);
  screen.click(screen.item(u"sourcesAddress")->findChild<QQuickItem*>(u"fieldInput"_s));
  screen.pressKey(Qt::Key_A, Qt::ControlModifier);
  screen.type(u"  https://mine.example.invalid/guide.xml  "_s);
  screen.click(u"sourcesSave");
  screen.advance(500ms);
  const auto credentials = zelvo::testing::waitFor(
      screen.providers().get(credentialStoreProvider).load(u"home-fiber"_s));
  ASSERT_TRUE(credentials.has_value());
  EXPECT_EQ(credentials->epgUrl(), u"https://mine.example.invalid/guide.xml"_s);
}

TEST_F(SettingsScreenTest, ClearingTheCacheDropsTheGuideAndReportsTheSpaceFreed) {
  SettingsViewModel& settings = load({.programmes = 4000});
  ASSERT_GT(programmes(), 0);
  const QString measuredBefore = settings.storage()->breakdown();
  for (const QString& part : measuredBefore.split(u" · "_s)) {
    EXPECT_FALSE(part.contains(u' ')) << "a part breaks only between parts: " << part.toStdString();
  }
  screen.scrollUntilShown(u"settingsPage"_s, u"clearCacheButton"_s);

  screen.click(u"clearCacheButton");
  screen.advance(500ms);
  screen.click(u"clearCacheCancel");
  screen.advance(500ms);
  EXPECT_EQ(programmes(), 4000) << "cancelling clears nothing";

  screen.click(u"clearCacheButton");
  screen.advance(500ms);
  EXPECT_EQ(screen.item(u"clearCacheDialog")->property("title").toString(), u"Clear cache?"_s);
  screen.click(u"clearCacheConfirm");
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  ASSERT_TRUE(waitUntil([&] { return snacks.current() != nullptr; }));
  EXPECT_TRUE(snacks.current()->message().startsWith(u"Cache cleared · "_s))
      << snacks.current()->message().toStdString();
  EXPECT_TRUE(snacks.current()->message().endsWith(u" freed"_s));
  EXPECT_EQ(snacks.current()->icon(), int(ZvIcons::check));
  EXPECT_EQ(snacks.current()->iconColor(), QColor(0x5B, 0xD6, 0x9B));
  EXPECT_EQ(programmes(), 0);
  EXPECT_EQ(account().guideUpdatedAt, std::nullopt);
  EXPECT_TRUE(settings.storage()->known());
  EXPECT_NE(settings.storage()->breakdown(), measuredBefore) << "the card measured again";
}

TEST_F(SettingsScreenTest, ClearingAnEmptyCacheSaysOnlyThatItIsCleared) {
  load({.programmes = 0, .pictures = 0, .activeAccount = false});
  screen.scrollUntilShown(u"settingsPage"_s, u"clearCacheButton"_s);
  screen.click(u"clearCacheButton");
  screen.advance(500ms);
  screen.click(u"clearCacheConfirm");
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  ASSERT_TRUE(waitUntil([&] { return snacks.current() != nullptr; }));
  EXPECT_EQ(snacks.current()->message(), u"Cache cleared"_s);
  EXPECT_TRUE(screen.providers().get(syncControllerProvider).inFlight().isEmpty())
      << "no account, no guide refresh";
}

TEST_F(SettingsScreenTest, TheListsRefreshOnlyWhileAJobOfTheAccountRuns) {
  HttpTestServer server;
  server.route(u"/player_api.php"_s, Response{.interruption = Interruption::stallBeforeHeaders()});
  server.route(u"/epg.xml"_s, Response{.body = R"(<?xml version="1.0"?><tv></tv>)"});
  SettingsViewModel& settings = load();
  const QString id = u"home-fiber"_s;
  zelvo::testing::waitFor(
      screen.providers()
          .get(credentialStoreProvider)
          .save(id, XtreamCredentials(server.url(u"/"_s).toString(), u"viewer"_s, u"s3cret"_s,
                                      server.url(u"/epg.xml"_s).toString())));
  SyncController& sync = screen.providers().get(syncControllerProvider);
  QQuickItem* button = screen.item(u"refreshListsButton");

  // A guide refresh of an account never synced, once it has ended.
  zelvo::testing::waitFor(sync.refreshGuide(id));
  screen.advance(16ms);
  EXPECT_FALSE(settings.accountCard()->refreshing());
  EXPECT_EQ(button->property("label").toString(), u"Refresh lists"_s);
  EXPECT_TRUE(button->isEnabled());

  screen.click(button);
  ASSERT_TRUE(waitUntil([&] { return server.stalledResponses() > 0; }));
  screen.advance(16ms);
  EXPECT_EQ(button->property("label").toString(), u"Refreshing lists…"_s);
  EXPECT_FALSE(button->isEnabled());

  server.releaseStalls();
  ASSERT_TRUE(waitUntil([&] { return sync.inFlight().isEmpty(); }));
  screen.advance(16ms);
  EXPECT_EQ(button->property("label").toString(), u"Refresh lists"_s) << "also after a failure";
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(SettingsScreenTest, RowsLeadToTheirScreensAndSwitchesWriteAtOnce) {
  load();
  screen.click(u"switch_autoplayNext");
  EXPECT_FALSE(stored().autoplayNext());
  screen.click(u"switch_hardwareDecoding");
  EXPECT_FALSE(stored().hardwareDecoding());
  screen.click(u"row_theme");
  screen.scrollUntilShown(u"settingsPage"_s, u"row_parental"_s);
  screen.click(u"row_parental");
  EXPECT_EQ(location(), u"/settings/parental"_s);
  screen.providers().get(appRouterProvider).pop();
  screen.advance(500ms);
  screen.click(u"row_accounts");
  EXPECT_EQ(location(), u"/accounts"_s);
}

// The theme block's heading stands at the start edge of its group: on the right in Arabic.
TEST_F(SettingsScreenTest, TheThemeHeadingStandsAtTheStartEdge) {
  load();
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    SCOPED_TRACE(language == ScreenLanguage::arabic ? "ar" : "en");
    screen.setLanguage(language);
    screen.advance(16ms);
    const QRectF block = sceneRect(screen.item(u"row_theme"));
    const QRectF icon = sceneRect(screen.item(u"themeIcon"));
    EXPECT_EQ(language == ScreenLanguage::arabic ? block.right() - icon.right()
                                                 : icon.left() - block.left(),
              16);
  }
}

}  // namespace
}  // namespace zelvo::testing
