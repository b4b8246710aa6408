#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <memory>
#include <optional>
#include <string>

#include "core/failure/failure.h"
#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/screen/category_filter.h"
#include "features/guide/screen/guide_refresh_status.h"
#include "features/guide/screen/programme_details_face.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QList<LiveCategory> kCategories{
    {.key = u"news"_s, .label = u"News"_s},
    {.key = u"sport"_s, .label = u"Sport"_s},
    {.key = u"kids"_s, .label = u"Kids"_s},
    {.key = u"music"_s, .label = u"Music"_s},
};

TEST(CategoryFilterTest, TheChipNamesTheFirstSelectedCategoryInListOrder) {
  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(u"en");
  const std::unique_ptr<AppLocalizations> arabic = lookupAppLocalizations(u"ar");
  struct Case {
    QStringList selected;
    QString english;
    QString arabic;
  };
  for (const Case& test : {
           Case{{}, u"All categories"_s, u"كل التصنيفات"_s},
           Case{{u"kids"_s}, u"Kids"_s, u"Kids"_s},
           // Selected in another order: the list's order decides.
           Case{{u"music"_s, u"kids"_s, u"sport"_s}, u"Sport +2"_s, u"Sport +2"_s},
           Case{{u"music"_s, u"news"_s}, u"News +1"_s, u"News +1"_s},
           // Ids that no listed category has.
           Case{{u"gone"_s}, u""_s, u""_s},
           Case{{u"gone"_s, u"kids"_s}, u"Kids +1"_s, u"Kids +1"_s},
           Case{{u"gone"_s, u"old"_s}, u" +1"_s, u" +1"_s},
       }) {
    SCOPED_TRACE(test.selected.join(u',').toStdString());
    EXPECT_EQ(categoryFilterLabel(*english, kCategories, test.selected), test.english);
    EXPECT_EQ(categoryFilterLabel(*arabic, kCategories, test.selected), test.arabic);
  }
}

TEST(CategoryFilterTest, TheWorkingSelectionTogglesAndClears) {
  CategorySelection selection;
  selection.setIds({u"news"_s});
  int changes = 0;
  QObject::connect(&selection, &CategorySelection::idsChanged, [&changes] { ++changes; });

  selection.toggle(u"kids"_s);
  EXPECT_EQ(selection.ids(), (QStringList{u"news"_s, u"kids"_s}));
  selection.toggle(u"news"_s);
  EXPECT_EQ(selection.ids(), QStringList{u"kids"_s});
  selection.clear();
  EXPECT_TRUE(selection.ids().isEmpty());
  selection.clear();  // nothing left to change
  EXPECT_EQ(changes, 3);
}

AccountSync guideAt(std::optional<double> fraction, bool failed = false, qint64 days = 0) {
  AccountSync record;
  if (fraction) {
    record.guide = GuideRefreshProgress{.fraction = *fraction};
  }
  if (failed) {
    record.guideFailure = ZelvoFailure(InvalidGuideFailure{u"broken"_s});
  }
  record.guideDays = days;
  return record;
}

TEST(GuideRefreshStatusTest, TheBadgeShowsWhileARefreshRuns) {
  struct Case {
    const char* name;
    std::optional<AccountSync> sync;
    std::optional<int> percent;
  };
  for (const Case& test : {
           Case{"no record", std::nullopt, std::nullopt},
           Case{"no refresh yet", guideAt(std::nullopt), std::nullopt},
           Case{"just begun", guideAt(0.0), 0},
           Case{"rounded down", guideAt(0.424), 42},
           Case{"rounded up", guideAt(0.425), 43},
           Case{"nearly there", guideAt(0.999), 100},
           Case{"done", guideAt(1.0), std::nullopt},
           Case{"failed", guideAt(0.5, true), std::nullopt},
       }) {
    EXPECT_EQ(guideUpdatingPercent(test.sync), test.percent) << test.name;
  }
}

TEST(GuideRefreshStatusTest, OnlyARunningRefreshThatEndsWellIsAnnounced) {
  struct Case {
    const char* name;
    std::optional<AccountSync> previous;
    std::optional<AccountSync> next;
    bool announced;
  };
  for (const Case& test : {
           Case{"ends well", guideAt(0.8), guideAt(1.0, false, 7), true},
           Case{"ends well from the start", guideAt(0.0), guideAt(1.0), true},
           Case{"still running", guideAt(0.2), guideAt(0.6), false},
           Case{"fails", guideAt(0.8), guideAt(0.8, true), false},
           Case{"was done already", guideAt(1.0), guideAt(1.0, false, 7), false},
           Case{"had failed before", guideAt(0.3, true), guideAt(1.0), false},
           Case{"no progress before", guideAt(std::nullopt), guideAt(1.0), false},
           Case{"no record before", std::nullopt, guideAt(1.0), false},
           Case{"record gone", guideAt(0.8), std::nullopt, false},
       }) {
    EXPECT_EQ(guideRefreshSucceeded(test.previous, test.next), test.announced) << test.name;
  }
}

TEST(GuideRefreshStatusTest, TheSnackNamesAtLeastOneSource) {
  const auto withSources = [](qint64 count) {
    Account account;
    account.guideSourceCount = count;
    return std::optional(account);
  };
  EXPECT_EQ(announcedGuideSources(withSources(2)), 2);
  EXPECT_EQ(announcedGuideSources(withSources(0)), 1);
  EXPECT_EQ(announcedGuideSources(std::nullopt), 1);
}

class ProgrammeDetailsFaceTest : public ::testing::Test {
 protected:
  // 20:00 to 21:00 local time.
  const QDateTime start{QDate(2026, 3, 1), QTime(20, 0)};
  const Channel channel{.id = u"news"_s, .name = u"News One"_s};
  const EpgProgramme programme{.channelId = u"news.one"_s,
                               .start = start,
                               .stop = start.addSecs(3600),
                               .title = u"Evening News"_s,
                               .description = u"The day's stories."_s};
  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(u"en");
  const std::unique_ptr<AppLocalizations> arabic = lookupAppLocalizations(u"ar");
};

TEST_F(ProgrammeDetailsFaceTest, FollowsTheProgrammeFromUpcomingToEnded) {
  const QString range = u"\u206620:00–21:00\u2069"_s;
  struct Case {
    const char* name;
    qint64 secondsIn;
    bool onAir;
    double fraction;
    int minutesLeft;
    bool watchEnabled;
  };
  for (const Case& test : {
           Case{"upcoming", -60, false, 0, -1, false},
           Case{"starting", 0, true, 0, 60, true},
           Case{"a quarter in", 900, true, 0.25, 45, true},
           Case{"40 s left", 3560, true, 3560.0 / 3600, 0, true},
           Case{"ended", 3600, false, 0, -1, true},
           Case{"long over", 7200, false, 0, -1, true},
       }) {
    SCOPED_TRACE(test.name);
    const ProgrammeDetailsFace face =
        programmeDetailsFace(*english, channel, programme, start.addSecs(test.secondsIn));
    EXPECT_EQ(face.onAir, test.onAir);
    EXPECT_DOUBLE_EQ(face.fraction, test.fraction);
    EXPECT_EQ(face.minutesLeft, test.minutesLeft);
    EXPECT_EQ(face.watchEnabled, test.watchEnabled);
    EXPECT_EQ(face.sheetLine, u"\u2068News One\u2069 · "_s + range);
    EXPECT_EQ(face.panelLine, test.onAir ? u"\u2068News One\u2069 · "_s + range + u" · "_s +
                                               QString::number(test.minutesLeft) + u" min left"_s
                                         : face.sheetLine);
  }
}

TEST_F(ProgrammeDetailsFaceTest, MinutesLeftTakeTheArabicPluralForms) {
  struct Case {
    int minutes;
    QString text;
  };
  for (const Case& test : {
           Case{1, u"متبقٍ دقيقة"_s},
           Case{2, u"متبقٍ دقيقتان"_s},
           Case{7, u"متبقٍ 7 دقائق"_s},
           Case{0, u"متبقٍ 0 دقيقة"_s},
           Case{25, u"متبقٍ 25 دقيقة"_s},
       }) {
    EXPECT_EQ(arabic->minutesLeft(test.minutes), test.text) << test.minutes;
    // On air with that many whole minutes (and 30 seconds) left.
    const QDateTime now = programme.stop.addSecs(-(test.minutes * 60 + 30));
    EXPECT_TRUE(programmeDetailsFace(*arabic, channel, programme, now)
                    .panelLine.endsWith(u" · "_s + test.text))
        << test.minutes;
  }
  EXPECT_EQ(english->minutesLeft(1), u"1 min left"_s);
}

TEST_F(ProgrammeDetailsFaceTest, TheSheetShowsTheCategoryElseTheDescription) {
  struct Case {
    std::optional<QString> category;
    std::optional<QString> description;
    QString sheetText;
  };
  for (const Case& test : {
           Case{u"News"_s, u"The day's stories."_s, u"News"_s},
           Case{std::nullopt, u"The day's stories."_s, u"The day's stories."_s},
           Case{u""_s, u"The day's stories."_s, u"The day's stories."_s},
           Case{std::nullopt, std::nullopt, u""_s},
       }) {
    EpgProgramme shown = programme;
    shown.category = test.category;
    shown.description = test.description;
    const ProgrammeDetailsFace face = programmeDetailsFace(*english, channel, shown, start);
    EXPECT_EQ(face.sheetText, test.sheetText);
    EXPECT_EQ(face.description, test.description.value_or(QString()));
  }
}

}  // namespace
}  // namespace zelvo
