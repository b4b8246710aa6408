/*
 * Checks how the interface language is chosen: a stored choice decides if there is one, otherwise
 * the system's language list, with Arabic where the deciding source gives no supported language.
 * Two plain tests cover the functions that reduce a locale name to a language code and pick a
 * supported one from a list. The fixture then runs AppLocale in a provider container with
 * preferences in a temporary folder and fixed system languages. Choices go in through AppLocale or
 * the settings controller, and are read back from the settings, the file and the resolved name,
 * and at the end from QML bindings.
 */
#include "shared/l10n/app_locale.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>

#include "app/app_main.h"
#include "core/providers/providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "fixed_system_locale.h"
#include "shared/l10n/l10n_base.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/l10n/language_code.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(LanguageCodeOfTest, TakesTheLanguageAndReplacesDeprecatedCodes) {
  // Each pair is an input and its expected code. Case, region, encoding and modifier are dropped,
  // so "ar_EG.UTF-8" gives "ar" and "sr@latin" gives "sr". An unknown "xx" passes through and an
  // empty text stays empty: support is decided in resolveLocaleName, not here.
  const std::pair<QString, QString> cases[] = {
      {u"en"_s, u"en"_s}, {u"en-US"_s, u"en"_s},       {u"AR_eg"_s, u"ar"_s},
      {u"iw"_s, u"he"_s}, {u"in"_s, u"id"_s},          {u"ji"_s, u"yi"_s},
      {u"mo"_s, u"ro"_s}, {u"xx"_s, u"xx"_s},          {u"ara"_s, u"ar"_s},
      {u""_s, u""_s},     {u"ar_EG.UTF-8"_s, u"ar"_s}, {u"sr@latin"_s, u"sr"_s},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(languageCodeOf(locale), expected) << locale.toStdString();
  }
}

TEST(ResolveLocaleNameTest, TakesTheFirstSupportedLanguageElseArabic) {
  EXPECT_EQ(resolveLocaleName({u"en-US"_s, u"en"_s}), u"en"_s);
  EXPECT_EQ(resolveLocaleName({u"ar-EG"_s}), u"ar"_s);
  // The order of the list decides: French is passed over, then en-GB matches before the later "ar"
  // is reached.
  EXPECT_EQ(resolveLocaleName({u"fr-FR"_s, u"en-GB"_s, u"ar"_s}), u"en"_s);
  EXPECT_EQ(resolveLocaleName({u"fr-FR"_s}), u"ar"_s);
  EXPECT_EQ(resolveLocaleName({u"C"_s}), u"ar"_s);
  EXPECT_EQ(resolveLocaleName({}), u"ar"_s);
}

class AppLocaleTest : public ::testing::Test {
 protected:
  // Both overrides are registered before a test first asks for the settings or the locale, so
  // these are built on the temporary folder and the fixed languages.
  AppLocaleTest() {
    providers_.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    providers_.override<SystemLocale>(systemLocaleProvider, system_);
  }

  AppSettingsController& settings() { return providers_.get(appSettingsProvider); }
  AppLocale& appLocale() { return providers_.get(appLocaleProvider); }

  // A file that cannot be opened reads as empty bytes, so a search for a stored code then finds
  // nothing.
  QByteArray preferencesFile() const {
    QFile file(folder_.filePath(u"preferences.json"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Writes through the settings controller, without passing AppLocale::set. The code is wrapped in
  // a function so that nullopt can be given as a value to store, distinct from leaving the field
  // out.
  void storeLocaleCode(std::optional<QString> code) {
    testing::waitFor(settings().update([code](const AppSettings& current) {
      return current.copyWith({.localeCode = [code] { return code; }});
    }));
  }

  // Members are destroyed in reverse order, so the container goes before the folder its
  // preferences were opened in is removed.
  QTemporaryDir folder_;
  // The fixture keeps its own pointer to the object it gives the container, so a test can still
  // change the languages later.
  std::shared_ptr<testing::FixedSystemLocale> system_ =
      std::make_shared<testing::FixedSystemLocale>(QStringList{u"en-US"_s, u"en"_s});
  Providers providers_;
};

TEST_F(AppLocaleTest, WithoutAChoiceFollowsTheSystem) {
  EXPECT_EQ(appLocale().locale().value(), std::nullopt);
  EXPECT_EQ(appLocale().resolvedLocaleName().value(), u"en"_s);
  EXPECT_EQ(appLocale().layoutDirection(), Qt::LeftToRight);
}

TEST_F(AppLocaleTest, ASystemInNeitherLanguageGivesArabic) {
  system_->setLanguages({u"fr-FR"_s, u"de-DE"_s});
  EXPECT_EQ(appLocale().resolvedLocaleName().value(), u"ar"_s);
  EXPECT_EQ(appLocale().layoutDirection(), Qt::RightToLeft);
}

TEST_F(AppLocaleTest, SetStoresTheLanguageCodeAndTheLocaleFollowsAtOnce) {
  AppLocale& locale = appLocale();
  QStringList heard;
  locale.resolvedLocaleName().watch(&locale, [&heard](const QString& name) { heard << name; });

  auto setting = locale.set(u"ar-EG"_s);
  EXPECT_EQ(locale.resolvedLocaleName().value(), u"ar"_s);  // before the save completes
  testing::waitFor(std::move(setting));

  // The region is dropped before storing: "ar-EG" is "ar" in the settings, in the file and in
  // locale().
  EXPECT_EQ(settings().settings().localeCode(), u"ar"_s);
  EXPECT_TRUE(preferencesFile().contains(R"("locale":"ar")"));
  EXPECT_EQ(locale.locale().value(), u"ar"_s);
  // "en" is heard on starting to watch and "ar" on the change. The end of the save adds no third
  // entry.
  EXPECT_EQ(heard, (QStringList{u"en"_s, u"ar"_s}));
}

TEST_F(AppLocaleTest, SetMapsDeprecatedCodesAndAnUnsupportedChoiceGivesArabic) {
  testing::waitFor(appLocale().set(u"iw"_s));
  // "he" is kept as the choice although it has no texts of its own; only the resolved name falls
  // back.
  EXPECT_EQ(settings().settings().localeCode(), u"he"_s);
  EXPECT_EQ(appLocale().locale().value(), u"he"_s);
  EXPECT_EQ(appLocale().resolvedLocaleName().value(), u"ar"_s);  // not the English system
}

TEST_F(AppLocaleTest, ClearingTheCodeFollowsTheSystemAgainWithoutARestart) {
  storeLocaleCode(u"ar"_s);
  EXPECT_EQ(appLocale().resolvedLocaleName().value(), u"ar"_s);

  // The stored "ar" still decides while the system changes. Clearing it then lets "en-GB" resolve
  // to "en".
  system_->setLanguages({u"en-GB"_s});
  testing::waitFor(appLocale().set(std::nullopt));
  EXPECT_EQ(settings().settings().localeCode(), std::nullopt);
  EXPECT_FALSE(preferencesFile().contains("locale"));
  EXPECT_EQ(appLocale().locale().value(), std::nullopt);
  EXPECT_EQ(appLocale().resolvedLocaleName().value(), u"en"_s);
}

TEST_F(AppLocaleTest, FollowsCodesWrittenThroughTheSettingsController) {
  // One reference is held through all three writes, so the same object must follow them without
  // being fetched again.
  AppLocale& locale = appLocale();
  storeLocaleCode(u"ar"_s);
  EXPECT_EQ(locale.resolvedLocaleName().value(), u"ar"_s);
  storeLocaleCode(u"en"_s);
  EXPECT_EQ(locale.resolvedLocaleName().value(), u"en"_s);
  storeLocaleCode(std::nullopt);
  EXPECT_EQ(locale.resolvedLocaleName().value(), u"en"_s);
}

TEST_F(AppLocaleTest, AStoredDeprecatedCodeReadsAsItsReplacement) {
  // This code does not pass through set, so its replacement must also happen between the
  // controller and locale().
  storeLocaleCode(u"in"_s);
  EXPECT_EQ(appLocale().locale().value(), u"id"_s);
}

// The QML singleton, as views see it: every binding follows a change of language.
TEST_F(AppLocaleTest, TheL10nSingletonFollowsTheLocaleInBindings) {
  QQmlEngine engine;
  // Both calls come before the component is loaded: the import of Zelvo needs the paths, and the
  // bindings read the installed locale on their first run.
  app::addImportPaths(engine);
  installAppLocale(engine, appLocale());
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQml
    import Zelvo
    QtObject {
      property string name: L10n.localeName
      property bool rightToLeft: L10n.rightToLeft
      property string counted: L10n.channelsCount(3)
      property string twoArguments: L10n.guideSources(2, "x")
      property var arabicDirection: L10n.directionOf("123 مرحبا")
      property var noDirection: L10n.directionOf("123")
    })",
                    QUrl());
  // Declared after the engine, the object is destroyed before it.
  std::unique_ptr<QObject> object(component.create());
  ASSERT_TRUE(object) << component.errorString().toStdString();
  EXPECT_EQ(object->property("name").toString(), u"en"_s);
  EXPECT_FALSE(object->property("rightToLeft").toBool());
  EXPECT_EQ(object->property("counted").toString(), u"3 channels"_s);
  EXPECT_EQ(object->property("twoArguments").toString(), u"Guide data from 2 sources · x"_s);
  EXPECT_EQ(object->property("arabicDirection").toInt(), Qt::RightToLeft);
  // An invalid variant is QML's undefined: digits alone give no direction, which is why the
  // property is a var.
  EXPECT_FALSE(object->property("noDirection").isValid());

  // The object is not created again, so the new values can come only from its bindings running
  // again. For a count of 2 the Arabic text uses the dual word and no digit.
  testing::waitFor(appLocale().set(u"ar"_s));
  EXPECT_EQ(object->property("name").toString(), u"ar"_s);
  EXPECT_TRUE(object->property("rightToLeft").toBool());
  EXPECT_EQ(object->property("counted").toString(), u"3 قنوات"_s);
  EXPECT_EQ(object->property("twoArguments").toString(), u"بيانات الدليل من مصدرين · x"_s);
}

}  // namespace
}  // namespace zelvo
