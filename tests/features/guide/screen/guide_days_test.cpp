#include "features/guide/screen/guide_days.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <functional>
#include <memory>

#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/grid/guide_day.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QDateTime midnightOf(int year, int month, int day) {
  return QDate(year, month, day).startOfDay();
}

QStringList labelsOf(const QList<GuideDay>& days) {
  QStringList labels;
  for (const GuideDay& day : days) {
    labels.append(day.label);
  }
  return labels;
}

TEST(GuideDaysTest, TheZoneOfTheseTestsChangesItsClocks) {
  // The days the cases below stand on: 23 and 25 hours long.
  EXPECT_EQ(midnightOf(2026, 3, 29).secsTo(midnightOf(2026, 3, 30)), 23 * 3600);
  EXPECT_EQ(midnightOf(2026, 10, 25).secsTo(midnightOf(2026, 10, 26)), 25 * 3600);
}

TEST(GuideDaysTest, DaysFollowTheCalendarAcrossClockChanges) {
  struct Case {
    const char* name;
    QDateTime today;
  };
  for (const Case& test : {Case{"spring", midnightOf(2026, 3, 28)},
                           Case{"spring, the short day", midnightOf(2026, 3, 29)},
                           Case{"autumn", midnightOf(2026, 10, 24)},
                           Case{"autumn, the long day", midnightOf(2026, 10, 25)}}) {
    SCOPED_TRACE(test.name);
    for (int offset = -2; offset <= 6; ++offset) {
      const QDateTime day = guideDayAfter(test.today, offset);
      EXPECT_EQ(day.date(), test.today.date().addDays(offset)) << offset;
      EXPECT_EQ(day.time(), QTime(0, 0)) << offset;
    }
  }
}

TEST(GuideDaysTest, EveryListHoldsEachDateOnceAtItsMidnight) {
  const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"en");
  using Make = std::function<QList<GuideDay>(const QDateTime&)>;
  struct Case {
    const char* name;
    Make make;
    int first;
    int count;
  };
  const Case cases[] = {
      {"chips", [&](const QDateTime& today) { return guideDayChips(*l10n, today, today); }, -1, 5},
      {"cards", [&](const QDateTime& today) { return guideDayCards(*l10n, today, today); }, -2, 7},
      {"sheet", [&](const QDateTime& today) { return guideDateOptions(*l10n, today, today); }, -2,
       9},
  };
  // Around both changes, so that each list reaches across one.
  for (const QDateTime& today : {midnightOf(2026, 3, 30), midnightOf(2026, 10, 25)}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(test.name) + " " + today.toString(Qt::ISODate).toStdString());
      const QList<GuideDay> days = test.make(today);
      ASSERT_EQ(days.size(), test.count);
      for (qsizetype index = 0; index < days.size(); ++index) {
        const QDate date = today.date().addDays(test.first + index);
        EXPECT_EQ(days[index].day, date.startOfDay()) << index;
        EXPECT_EQ(days[index].number, QString::number(date.day())) << index;
        EXPECT_EQ(days[index].selected, date == today.date()) << index;
      }
    }
  }
}

TEST(GuideDaysTest, MidnightIsTheStartOfTheLocalDate) {
  struct Case {
    QDateTime moment;
    QDateTime midnight;
  };
  for (const Case& test : {
           Case{QDateTime(QDate(2026, 3, 29), QTime(23, 30)), midnightOf(2026, 3, 29)},
           Case{QDateTime(QDate(2026, 3, 29), QTime(3, 0)), midnightOf(2026, 3, 29)},
           Case{QDateTime(QDate(2026, 10, 25), QTime(23, 59)), midnightOf(2026, 10, 25)},
           // 23:30 UTC on the 28th is already the 29th in local time.
           Case{QDateTime(QDate(2026, 3, 28), QTime(23, 30), Qt::UTC), midnightOf(2026, 3, 29)},
       }) {
    EXPECT_EQ(guideMidnight(test.moment), test.midnight)
        << test.moment.toString(Qt::ISODate).toStdString();
  }
}

TEST(GuideDaysTest, LabelsNameTheNearDaysAndWriteTheOthersInTheLanguage) {
  // Sunday 29 March 2026.
  const QDateTime today = midnightOf(2026, 3, 29);
  struct Case {
    QString locale;
    QStringList chips;
    QStringList cards;
    QStringList sheet;
  };
  for (const Case& test : {
           Case{
               u"en"_s,
               {u"Yesterday"_s, u"Today"_s, u"Tomorrow"_s, u"Tue 31"_s, u"Wed 1"_s},
               {u"FRI"_s, u"SAT"_s, u"Today"_s, u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s},
               {u"Friday 27 Mar"_s, u"Yesterday"_s, u"Today"_s, u"Tomorrow"_s, u"Tuesday 31 Mar"_s,
                u"Wednesday 1 Apr"_s, u"Thursday 2 Apr"_s, u"Friday 3 Apr"_s, u"Saturday 4 Apr"_s}},
           Case{u"ar"_s,
                {u"أمس"_s, u"اليوم"_s, u"غدًا"_s, u"الثلاثاء 31"_s, u"الأربعاء 1"_s},
                {u"الجمعة"_s, u"السبت"_s, u"اليوم"_s, u"الاثنين"_s, u"الثلاثاء"_s, u"الأربعاء"_s,
                 u"الخميس"_s},
                {u"الجمعة 27 مارس"_s, u"أمس"_s, u"اليوم"_s, u"غدًا"_s, u"الثلاثاء 31 مارس"_s,
                 u"الأربعاء 1 أبريل"_s, u"الخميس 2 أبريل"_s, u"الجمعة 3 أبريل"_s,
                 u"السبت 4 أبريل"_s}},
       }) {
    SCOPED_TRACE(test.locale.toStdString());
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(test.locale);
    EXPECT_EQ(labelsOf(guideDayChips(*l10n, today, today)), test.chips);
    EXPECT_EQ(labelsOf(guideDayCards(*l10n, today, today)), test.cards);
    EXPECT_EQ(labelsOf(guideDateOptions(*l10n, today, today)), test.sheet);
  }
}

TEST(GuideDaysTest, OnlyTheShownDayIsSelectedAndADayOutsideAListSelectsNone) {
  const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(u"en");
  const QDateTime today = midnightOf(2026, 3, 29);
  const auto selectedIn = [](const QList<GuideDay>& days) {
    QStringList selected;
    for (const GuideDay& day : days) {
      if (day.selected) {
        selected.append(day.label);
      }
    }
    return selected;
  };
  const QDateTime inFiveDays = guideDayAfter(today, 5);
  EXPECT_EQ(selectedIn(guideDateOptions(*l10n, today, inFiveDays)), QStringList{u"Friday 3 Apr"_s});
  EXPECT_TRUE(selectedIn(guideDayCards(*l10n, today, inFiveDays)).isEmpty());
  EXPECT_TRUE(selectedIn(guideDayChips(*l10n, today, inFiveDays)).isEmpty());
  EXPECT_EQ(selectedIn(guideDayChips(*l10n, today, guideDayAfter(today, -1))),
            QStringList{u"Yesterday"_s});
}

}  // namespace
}  // namespace zelvo
