#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "features/settings/account_card_state.h"
#include "features/settings/app_version.h"
#include "features/settings/settings_sections.h"
#include "features/settings/settings_texts.h"
#include "features/settings/storage_bar.h"
#include "shared/format/fixed_time_zone.h"
#include "shared/l10n/app_localizations.h"
#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const std::unique_ptr<AppLocalizations> kEnglish = lookupAppLocalizations(u"en");
const std::unique_ptr<AppLocalizations> kArabic = lookupAppLocalizations(u"ar");

const AppLocalizations& in(const QString& language) {
  return language == u"ar"_s ? *kArabic : *kEnglish;
}

TEST(SettingsTexts, DefaultSettingsReadAsTheirDefaults) {
  const AppSettings defaults;
  const AppLocalizations& l10n = *kEnglish;
  EXPECT_EQ(languageValue(l10n, defaults.localeCode()), u"System default"_s);
  EXPECT_EQ(startScreenLabel(l10n, defaults.startScreen()), u"Home"_s);
  EXPECT_EQ(audioValue(l10n, defaults.audioLanguages()), u"Arabic, then English"_s);
  EXPECT_EQ(subtitleValue(l10n, defaults.subtitleSize(), defaults.subtitleStyle()),
            u"Medium · outline"_s);
  EXPECT_EQ(qualityValue(l10n, defaults.defaultQuality()), u"Auto"_s);
  EXPECT_EQ(l10n.everyHours(static_cast<int>(defaults.epgRefreshHours())), u"Every 12 h"_s);
  EXPECT_EQ(guideShiftValue(l10n, 0), u"+0 h"_s);
}

TEST(SettingsTexts, RowValuesFollowTheSettingsInBothLanguages) {
  const struct {
    QString language;
    QString shown;
    QString expected;
  } cases[] = {
      {u"en"_s, languageValue(*kEnglish, u"en"_s), u"English"_s},
      {u"ar"_s, languageValue(*kArabic, u"en"_s), u"English"_s},
      {u"en"_s, languageValue(*kEnglish, u"ar"_s), u"العربية"_s},
      {u"en"_s, languageValue(*kEnglish, u"fr"_s), u"System default"_s},
      {u"ar"_s, languageValue(*kArabic, std::nullopt), u"لغة النظام"_s},
      {u"en"_s, startScreenLabel(*kEnglish, StartScreen::favorites), u"Favorites"_s},
      {u"en"_s, audioValue(*kEnglish, {}), u"Auto"_s},
      {u"en"_s, audioValue(*kEnglish, {u"fr"_s}), u"French"_s},
      {u"en"_s, audioValue(*kEnglish, {u"de"_s, u"tr"_s, u"ar"_s}), u"German, then Turkish"_s},
      {u"en"_s, audioValue(*kEnglish, {u"xx"_s, u"en"_s}), u"xx, then English"_s},
      {u"ar"_s, audioValue(*kArabic, {u"ar"_s, u"en"_s}), u"العربية، ثم الإنجليزية"_s},
      {u"en"_s, subtitleValue(*kEnglish, SubtitleSize::large, SubtitleStyle::box),
       u"Large · box"_s},
      {u"ar"_s, subtitleValue(*kArabic, SubtitleSize::small, SubtitleStyle::shadow),
       u"صغير · ظل"_s},
      {u"en"_s, qualityValue(*kEnglish, u"1080"_s), u"1080p"_s},
      {u"en"_s, qualityValue(*kEnglish, u"2160"_s), u"2160p"_s},
      {u"en"_s, guideSourcesValue(*kEnglish, {}, true), u"None"_s},
      {u"en"_s, guideSourcesValue(*kEnglish, {u"a"_s}, false), u"Provider"_s},
      {u"en"_s, guideSourcesValue(*kEnglish, {u"a"_s, u"b"_s}, true), u"Provider + 1"_s},
      {u"ar"_s, guideSourcesValue(*kArabic, {u"a"_s}, false), u"المزوّد"_s},
      {u"ar"_s, kArabic->everyHours(6), u"كل 6 ساعات"_s},
      {u"ar"_s, kArabic->everyHours(12), u"كل 12 ساعة"_s},
      {u"en"_s, kEnglish->everyHours(1), u"Every hour"_s},
  };
  for (const auto& [language, shown, expected] : cases) {
    EXPECT_EQ(shown, expected) << language.toStdString();
  }
}

TEST(SettingsTexts, GuideShiftsShowWholeHoursWithTheirSign) {
  const struct {
    qint64 minutes;
    QString english;
    QString arabic;
  } cases[] = {
      {0, u"+0 h"_s, u"+0 س"_s},     {-120, u"\u22122 h"_s, u"\u22122 س"_s},
      {90, u"+1 h"_s, u"+1 س"_s},    {-90, u"\u22121 h"_s, u"\u22121 س"_s},
      {-30, u"+0 h"_s, u"+0 س"_s},  // truncated toward zero, so no minus sign on nothing
      {720, u"+12 h"_s, u"+12 س"_s},
  };
  for (const auto& [minutes, english, arabic] : cases) {
    EXPECT_EQ(guideShiftValue(*kEnglish, minutes), english) << minutes;
    EXPECT_EQ(guideShiftValue(*kArabic, minutes), arabic) << minutes;
  }
}

TEST(SettingsTexts, GuideUpdateLineTellsTodayFromEarlierDays) {
  ASSERT_TRUE(testing::kFixedTimeZone);
  // 2026-03-10 21:30 local (UTC+3).
  const QDateTime now(QDate(2026, 3, 10), QTime(18, 30), Qt::UTC);
  const struct {
    std::optional<QDateTime> updatedAt;
    QString english;
  } cases[] = {
      {std::nullopt, u"Not downloaded yet"_s},
      {QDateTime(QDate(2026, 3, 10), QTime(11, 5), Qt::UTC), u"Last updated today, 14:05"_s},
      // 00:30 local today, still the 9th in UTC.
      {QDateTime(QDate(2026, 3, 9), QTime(21, 30), Qt::UTC), u"Last updated today, 00:30"_s},
      {QDateTime(QDate(2026, 3, 9), QTime(6, 30), Qt::UTC), u"Last updated Yesterday, 09:30"_s},
      {QDateTime(QDate(2026, 3, 7), QTime(18, 0), Qt::UTC), u"Last updated 3 days ago, 21:00"_s},
      {QDateTime(QDate(2026, 3, 2), QTime(4, 15), Qt::UTC), u"Last updated 2 Mar, 07:15"_s},
  };
  for (const auto& [updatedAt, english] : cases) {
    EXPECT_EQ(guideUpdatedLine(*kEnglish, updatedAt, now), english);
  }
  EXPECT_EQ(guideUpdatedLine(*kArabic, QDateTime(QDate(2026, 3, 7), QTime(18, 0), Qt::UTC), now)
                .count(u", 21:00"_s),
            1)
      << "the Arabic line joins with a Latin comma";
}

TEST(SettingsTexts, ParentalSubtitleCountsCategoryLocksOnlyWithAPin) {
  const struct {
    QString language;
    bool pinSet;
    qint64 categoryLocks;
    QString expected;
  } cases[] = {
      {u"en"_s, true, 2, u"PIN on · 2 categories locked"_s},
      {u"en"_s, true, 1, u"PIN on · 1 category locked"_s},
      {u"en"_s, true, 0, u"PIN on"_s},
      {u"en"_s, false, 4, u"Off — set a PIN to lock content"_s},
      {u"ar"_s, true, 2, u"رمز PIN مفعّل · تصنيفان مقفلان"_s},
      {u"ar"_s, true, 0, u"رمز PIN مفعّل"_s},
  };
  for (const auto& [language, pinSet, locks, expected] : cases) {
    EXPECT_EQ(parentalSubtitle(in(language), pinSet, locks), expected);
  }
}

TEST(SettingsTexts, AccountCardLinesNameTheKindExpiryAndGroupedCounts) {
  ASSERT_TRUE(testing::kFixedTimeZone);
  Account xtream{.id = u"a"_s, .name = u"Home"_s, .kind = AccountKind::xtream};
  xtream.expiresAt = QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
  xtream.liveCount = 1234;
  xtream.movieCount = 1;
  xtream.seriesCount = 1234567;
  Account file = xtream;
  file.kind = AccountKind::file;
  file.expiresAt.reset();
  Account playlist = file;
  playlist.kind = AccountKind::m3u;

  EXPECT_EQ(accountKindLine(*kEnglish, xtream), u"Xtream Codes · expires 05 Mar 2026"_s);
  EXPECT_EQ(accountKindLine(*kArabic, xtream).left(14), u"Xtream Codes · "_s.left(14));
  EXPECT_EQ(accountKindLine(*kEnglish, file), u"Playlist file"_s);
  EXPECT_EQ(accountKindLine(*kEnglish, playlist), u"M3U playlist"_s);
  EXPECT_EQ(accountCountsLine(*kEnglish, xtream),
            u"1,234 channels · 1 movies · 1,234,567 series"_s);
  EXPECT_EQ(accountCountsLine(*kArabic, xtream), u"1,234 قناة · 1 فيلم · 1,234,567 مسلسل"_s);
}

TEST(SettingsTexts, NumbersKeepTheirOrderInArabicOnly) {
  EXPECT_EQ(leftToRightIn(*kArabic, u"1.0.0 (1)"_s), u"\u20661.0.0 (1)\u2069"_s);
  EXPECT_EQ(leftToRightIn(*kEnglish, u"1.0.0 (1)"_s), u"1.0.0 (1)"_s);
}

TEST(AddressRedaction, ShowsOnlyHostPortAndPath) {
  const struct {
    QString address;
    QString shown;
  } cases[] = {
      {u"http://user:pass@tv.example.invalid:8080/xmltv.php?username=u&password=p"_s,
       u"tv.example.invalid:8080/xmltv.php"_s},
      {u"http://tv.example.invalid:80/epg.xml"_s, u"tv.example.invalid/epg.xml"_s},
      {u"https://tv.example.invalid:443/epg.xml.gz#top"_s, u"tv.example.invalid/epg.xml.gz"_s},
      {u"https://tv.example.invalid:8443/epg"_s, u"tv.example.invalid:8443/epg"_s},
      {u"http://tv.example.invalid"_s, u"tv.example.invalid"_s},
      {u"guide.example.invalid/epg.xml"_s, u"guide.example.invalid/epg.xml"_s},
      // Texts that do not parse keep nothing before an "@" or after a "?".
      {u"http://us er:pa ss@tv.example.invalid/x?password=p"_s, u"tv.example.invalid/x"_s},
      {u"http://[broken/epg?password=secret"_s, u"http://[broken/epg"_s},
      {u"name:secret@host.invalid/epg.xml?password=p"_s, u"host.invalid/epg.xml"_s},
      {u""_s, u""_s},
  };
  for (const auto& [address, shown] : cases) {
    const QString redacted = redactAddress(address);
    EXPECT_EQ(redacted, shown) << address.toStdString();
    EXPECT_FALSE(redacted.contains(u"password="_s)) << address.toStdString();
    EXPECT_FALSE(redacted.contains(u"pass"_s) && address.contains(u"pass@"_s))
        << address.toStdString();
  }
}

// The account's user name and password stay off the screen wherever an address holds them: in
// its path as in its query, percent-encoded or not, but not inside a longer word.
TEST(AddressRedaction, MasksTheAccountsSecretsWhereverTheyStand) {
  const QString mask = u"\u2022\u2022\u2022\u2022\u2022\u2022"_s;
  const QStringList secrets{u"viewer"_s, u"s3c ret"_s};
  const struct {
    QString address;
    QString shown;
  } cases[] = {
      {u"http://tv.example.invalid/epg/eu1/s3c%20ret/guide.xml"_s,
       u"tv.example.invalid/epg/eu1/"_s + mask + u"/guide.xml"_s},
      {u"http://tv.example.invalid:8080/viewer/s3c%20ret/xmltv.php?password=x"_s,
       u"tv.example.invalid:8080/"_s + mask + u"/"_s + mask + u"/xmltv.php"_s},
      {u"https://tv.example.invalid/VIEWER/guide.xml"_s,
       u"tv.example.invalid/"_s + mask + u"/guide.xml"_s},
      {u"http://tv.example.invalid/viewers/guide.xml"_s, u"tv.example.invalid/viewers/guide.xml"_s},
  };
  for (const auto& [address, shown] : cases) {
    EXPECT_EQ(redactAddress(address, secrets), shown) << address.toStdString();
  }
}

// The own guide address in its field: no password shows, and saving the field as it stands, or
// with other parts edited around the masks, keeps the passwords.
TEST(SettingsTextsTest, TheAddressFieldMasksPasswordsAndSavingGivesThemBack) {
  const QString mask = u"\u2022\u2022\u2022\u2022\u2022\u2022"_s;
  struct Case {
    QString address;
    QString shown;
  };
  const std::vector<Case> cases{
      {u"http://tv.example.invalid/xmltv.php?username=ann&password=s3cret"_s,
       u"http://tv.example.invalid/xmltv.php?username=ann&password="_s + mask},
      {u"http://ann:s3cret@tv.example.invalid:8080/epg.xml?PASSWORD=two&x=1"_s,
       u"http://ann:"_s + mask + u"@tv.example.invalid:8080/epg.xml?PASSWORD="_s + mask +
           u"&x=1"_s},
      {u"https://tv.example.invalid/epg.xml?password=&passwords=x"_s,
       u"https://tv.example.invalid/epg.xml?password=&passwords=x"_s},
      {u"https://tv.example.invalid/epg.xml"_s, u"https://tv.example.invalid/epg.xml"_s},
      {u""_s, u""_s},
  };
  for (const auto& [address, shown] : cases) {
    const MaskedAddress masked = maskAddressSecrets(address);
    EXPECT_EQ(masked.shown, shown) << address.toStdString();
    EXPECT_FALSE(masked.shown.contains(u"s3cret"_s) || masked.shown.contains(u"two"_s));
    EXPECT_EQ(unmaskAddress(masked.shown, masked), address) << address.toStdString();
  }
  const MaskedAddress masked = maskAddressSecrets(cases[0].address);
  EXPECT_EQ(unmaskAddress(u"http://other.example.invalid/xmltv.php?username=bo&password="_s + mask,
                          masked),
            u"http://other.example.invalid/xmltv.php?username=bo&password=s3cret"_s);
  EXPECT_EQ(unmaskAddress(u"http://tv.example.invalid/epg?password=new"_s, masked),
            u"http://tv.example.invalid/epg?password=new"_s);

  // The account's own user name and password, wherever they stand, come back in their places.
  const QString own = u"http://tv.example.invalid/epg/ann/s3cret/guide.xml?password=s3cret&k=1"_s;
  const MaskedAddress account = maskAddressSecrets(own, {u"ann"_s, u"s3cret"_s});
  EXPECT_EQ(account.shown, u"http://tv.example.invalid/epg/"_s + mask + u"/"_s + mask +
                               u"/guide.xml?password="_s + mask + u"&k=1"_s);
  EXPECT_EQ(unmaskAddress(account.shown, account), own);
  EXPECT_EQ(unmaskAddress(u"https://tv.example.invalid/epg/"_s + mask + u"/"_s + mask, account),
            u"https://tv.example.invalid/epg/ann/s3cret"_s);
}

// The sections a query leaves, as "section: entry entry".
QStringList shownFor(const AppLocalizations& l10n, const QString& query, bool withGuide = true) {
  QStringList shown;
  for (const SettingsSection& section :
       matchingSections(settingsSections(l10n, withGuide), query)) {
    shown.append(section.id + u": "_s + entryIds({section}).join(u' '));
  }
  return shown;
}

TEST(SettingsSearch, KeepsSectionsWhoseTitleMatchesAndEntriesWhoseKeyMatches) {
  const struct {
    QString language;
    QString query;
    QStringList shown;
  } cases[] = {
      {u"en"_s,
       u"  PLAY "_s,
       {u"general: autoplayNext"_s,
        u"playback: preferredPlayer hardwareDecoding audioLanguage subtitles defaultQuality"_s,
        u"playlist: autoUpdate"_s}},
      {u"en"_s, u"cache"_s, {u"storage: cache"_s}},
      {u"en"_s, u"theme"_s, {u"appearance: theme"_s}},
      {u"en"_s, u"zzz"_s, {}},
      {u"en"_s, u"epg"_s, {u"guide: guideSources guideRefresh guideShift"_s}},
      // Subtitles and values are not searched.
      {u"en"_s, u"countdown"_s, {}},
      {u"ar"_s, u"الدليل"_s, {u"guide: guideShift"_s}},
      {u"ar"_s, u"EPG"_s, {u"guide: guideSources guideRefresh guideShift"_s}},
      {u"ar"_s, u"play"_s, {}},
  };
  for (const auto& [language, query, shown] : cases) {
    EXPECT_EQ(shownFor(in(language), query), shown) << query.toStdString();
  }
}

TEST(SettingsSearch, ABlankQueryShowsEverySectionAndNoAccountHidesTheGuide) {
  EXPECT_EQ(sectionIds(matchingSections(settingsSections(*kEnglish, true), u"   "_s)),
            (QStringList{u"general"_s, u"playback"_s, u"appearance"_s, u"guide"_s, u"playlist"_s,
                         u"security"_s, u"storage"_s, u"about"_s}));
  EXPECT_EQ(sectionIds(settingsSections(*kEnglish, false)),
            (QStringList{u"general"_s, u"playback"_s, u"appearance"_s, u"playlist"_s, u"security"_s,
                         u"storage"_s, u"about"_s}));
  EXPECT_TRUE(shownFor(*kEnglish, u"epg"_s, false).isEmpty());
}

TEST(StorageBar, WeighsEachPartWithinOneToAThousandBeforeTheEmptyStretch) {
  using enum StoragePart;
  const struct {
    StorageUsage usage;
    QList<StorageSegment> segments;
  } cases[] = {
      {{}, {{free, 400}}},
      {{.guide = 5000}, {{guide, 1000}, {free, 400}}},
      {{.images = 3, .guide = 1'000'000, .other = 2'000'000},
       {{images, 1}, {guide, 333}, {other, 666}, {free, 400}}},
      {{.images = 150'000'000, .guide = 50'000'000}, {{images, 750}, {guide, 250}, {free, 400}}},
  };
  for (const auto& [usage, segments] : cases) {
    EXPECT_EQ(storageSegments(usage), segments) << usage.total();
  }
}

TEST(AccountCard, IsBusyOnlyWhileAJobOfTheAccountRunsAndNothingFailed) {
  const QString id = u"a"_s;
  const AccountSync waiting;
  AccountSync guideOnly;  // a guide refresh's record of an account never synced: sections waiting
  guideOnly.guide = GuideRefreshProgress{.fraction = 1.0};
  AccountSync failedGuide;
  failedGuide.guideFailure = ZelvoFailure::offline();
  AccountSync failedSection;
  failedSection.catalog.live = SectionProgress::failedWith(ZelvoFailure::offline());
  const struct {
    const char* name;
    std::optional<AccountSync> record;
    QSet<QString> running;
    bool busy;
  } cases[] = {
      {"no record", std::nullopt, {id}, false},
      {"a sync running", waiting, {id}, true},
      {"a guide refresh running", waiting, {id + u":guide"_s}, true},
      {"another account's job", waiting, {u"b"_s}, false},
      {"ended, sections still waiting", guideOnly, {}, false},
      {"ended with nothing running", waiting, {}, false},
      {"a guide failure", failedGuide, {id}, false},
      {"a section failure", failedSection, {id}, false},
  };
  for (const auto& [name, record, running, busy] : cases) {
    EXPECT_EQ(accountCardBusy(id, record, running), busy) << name;
  }
}

TEST(AppVersion, ReadsTheBuildsVersionAndNumber) {
  const AppVersion version = AppVersion::ofThisBuild();
  EXPECT_FALSE(version.version.isEmpty());
  EXPECT_FALSE(version.build.isEmpty());
  EXPECT_EQ(version.text(), version.version + u" ("_s + version.build + u")"_s);
  EXPECT_EQ((AppVersion{.version = u"1.0.0"_s, .build = u"42"_s}.text()), u"1.0.0 (42)"_s);
}

}  // namespace
}  // namespace zelvo
