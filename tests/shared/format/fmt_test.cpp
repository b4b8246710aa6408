#include "shared/format/fmt.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTimeZone>
#include <chrono>
#include <limits>
#include <string>

#include "shared/format/date_pattern.h"
#include "shared/format/fixed_time_zone.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/text_direction.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using testing::localTime;

std::string utf8(const QString& text) {
  return text.toStdString();
}

// Makes Arabic (with its Arabic-Indic digits) the default locale of the process for one test, as
// an Arabic system would, to show that the formatters do not follow it.
class ArabicDefaultLocale {
 public:
  ArabicDefaultLocale() { QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); }
  ~ArabicDefaultLocale() { QLocale::setDefault(previous_); }
  ArabicDefaultLocale(const ArabicDefaultLocale&) = delete;
  ArabicDefaultLocale& operator=(const ArabicDefaultLocale&) = delete;

 private:
  QLocale previous_;
};

class FmtTest : public ::testing::Test {
 protected:
  const AppLocalizationsEn en;
  const AppLocalizationsAr ar;
};

TEST(FmtBytesTest, PicksTheUnitAndRoundsHalvesAwayFromZero) {
  constexpr qint64 kGib = qint64(1) << 30;
  struct Case {
    qint64 size;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0 B"},
      {512, "512 B"},
      {1023, "1023 B"},
      {-1, "-1 B"},
      {-5'000'000, "-5000000 B"},
      {1024, "1 KB"},
      {1535, "1 KB"},
      {1536, "2 KB"},
      {2560, "3 KB"},  // 2.5: a half rounds up, not to the even 2
      {1'048'575, "1024 KB"},
      {1'048'576, "1.0 MB"},
      {1'310'719, "1.2 MB"},
      {1'310'720, "1.3 MB"},  // exactly 1.25 MB
      {1'572'864, "1.5 MB"},
      {1'073'741'823, "1024.0 MB"},
      {kGib, "1.0 GB"},
      {1'610'612'736, "1.5 GB"},
      {kGib * 9 / 4, "2.3 GB"},  // exactly 2.25 GB
      {kGib * 1024, "1024.0 GB"},
      {std::numeric_limits<qint64>::max(), "8589934592.0 GB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(Fmt::bytes(c.size)), c.expected) << c.size;
  }
}

TEST(FmtClockTest, WritesLocalTwentyFourHourTime) {
  EXPECT_EQ(Fmt::clock(localTime(2026, 3, 5, 9, 5)), u"09:05"_s);
  EXPECT_EQ(Fmt::clock(localTime(2026, 3, 5, 21, 30, 59)), u"21:30"_s);
  EXPECT_EQ(Fmt::clock(localTime(2026, 3, 5, 0, 0)), u"00:00"_s);
  // A moment in UTC is shown in the local zone, three hours ahead.
  EXPECT_EQ(Fmt::clock(QDateTime(QDate(2026, 3, 5), QTime(6, 5), QTimeZone::utc())), u"09:05"_s);
}

TEST(FmtClockTest, RangeIsALeftToRightIsolateAroundTwoClocks) {
  const QString range = Fmt::range(localTime(2026, 3, 5, 9, 0), localTime(2026, 3, 5, 10, 30));

  EXPECT_EQ(range, u"\u206609:00\u201310:30\u2069"_s);
}

TEST(FmtClockTest, AProgrammeLineIsolatesTheTitleSoTheLineKeepsTheInterfaceDirection) {
  const QDateTime start = localTime(2026, 3, 5, 19, 42);
  const QString line = Fmt::titleAndRange(u"حديث الساعة"_s, start, start.addSecs(1800));

  EXPECT_EQ(line, u"\u2068حديث الساعة\u2069 · \u206619:42\u201320:12\u2069"_s);
  // Nothing outside the isolates is strong: the line takes the interface's direction.
  EXPECT_EQ(zvDirectionOf(line), std::nullopt);
}

TEST(FmtClockTest, NumbersKeepWesternDigitsUnderAnArabicSystemLocale) {
  const ArabicDefaultLocale arabic;
  const QDateTime evening = localTime(2026, 3, 5, 21, 30);

  EXPECT_EQ(Fmt::clock(evening), u"21:30"_s);
  EXPECT_EQ(Fmt::range(evening, evening.addSecs(5400)), u"\u206621:30\u201323:00\u2069"_s);
  EXPECT_EQ(Fmt::count(1'234'567), u"1,234,567"_s);
  EXPECT_EQ(Fmt::bytes(1'572'864), u"1.5 MB"_s);
  EXPECT_EQ(Fmt::position(3725s), u"1:02:05"_s);
}

TEST(FmtCountTest, GroupsThousandsWithCommas) {
  struct Case {
    qint64 number;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},          {950, "950"},
      {1000, "1,000"},   {1'234'567, "1,234,567"},
      {-1234, "-1,234"}, {std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(Fmt::count(c.number)), c.expected) << c.number;
  }
}

TEST(FmtPositionTest, WritesMinutesAndSecondsAndHoursFromOneHourOn) {
  struct Case {
    std::chrono::milliseconds position;
    const char* expected;
  };
  const Case cases[] = {
      {0ms, "00:00"},     {999ms, "00:00"},   {65s, "01:05"},       {3599s, "59:59"},
      {3600s, "1:00:00"}, {3725s, "1:02:05"}, {36061s, "10:01:01"}, {100h, "100:00:00"},
      {-5s, "00:55"},  // the remainders are never negative
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(Fmt::position(c.position)), c.expected) << c.position.count();
  }
}

TEST_F(FmtTest, DateIsTheLocalDayWithTheMonthNameOfTheLanguage) {
  const QDateTime morning = localTime(2026, 3, 5, 9, 0);
  // 22:30 UTC on 4 March is already 5 March in the local zone.
  const QDateTime lateUtc(QDate(2026, 3, 4), QTime(22, 30), QTimeZone::utc());

  EXPECT_EQ(Fmt::date(en, morning), u"05 Mar 2026"_s);
  EXPECT_EQ(Fmt::date(en, lateUtc), u"05 Mar 2026"_s);
  EXPECT_EQ(Fmt::date(ar, morning), u"05 مارس 2026"_s);
  EXPECT_EQ(Fmt::date(ar, localTime(2025, 12, 31, 23, 59)), u"31 ديسمبر 2025"_s);
}

TEST(FmtDatePatternTest, ArabicKeepsWesternDigitsUnderAnArabicSystemLocale) {
  const ArabicDefaultLocale arabic;

  EXPECT_EQ(formatDatePattern(QDate(2026, 11, 9), u"dd MMM yyyy"_s, u"ar"_s), u"09 نوفمبر 2026"_s);
  EXPECT_EQ(formatDatePattern(QDate(2026, 11, 9), u"d MMM"_s, u"en"_s), u"9 Nov"_s);
  EXPECT_EQ(formatDatePattern(QDate(), u"d MMM"_s, u"en"_s), QString());
}

TEST_F(FmtTest, RelativeStepsFromJustNowToADate) {
  // The clock gives UTC; 12:00 local on 10 March.
  const QDateTime now = localTime(2026, 3, 10, 12, 0).toUTC();
  const QDateTime localNow = now.toLocalTime();
  struct Case {
    QDateTime moment;
    QString english;
    QString arabic;
  };
  const Case cases[] = {
      {localNow.addSecs(300), u"Just now"_s, u"الآن"_s},  // in the future
      {localNow.addSecs(-59), u"Just now"_s, u"الآن"_s},
      {localNow.addSecs(-60), u"1 min ago"_s, u"قبل دقيقة"_s},
      {localNow.addSecs(-120), u"2 min ago"_s, u"قبل دقيقتين"_s},
      {localNow.addSecs(-3 * 60), u"3 min ago"_s, u"قبل 3 دقائق"_s},
      {localNow.addSecs(-15 * 60), u"15 min ago"_s, u"قبل 15 دقيقة"_s},
      {localNow.addSecs(-3599), u"59 min ago"_s, u"قبل 59 دقيقة"_s},
      {localNow.addSecs(-3600), u"1 h ago"_s, u"قبل ساعة"_s},
      {localNow.addSecs(-11 * 3600), u"11 h ago"_s, u"قبل 11 ساعة"_s},
      // 13:00 the day before: under 24 hours but another calendar day.
      {localTime(2026, 3, 9, 13, 0), u"Yesterday"_s, u"أمس"_s},
      {localNow.addSecs(-47 * 3600), u"Yesterday"_s, u"أمس"_s},
      {localNow.addDays(-2), u"2 days ago"_s, u"قبل يومين"_s},
      {localNow.addDays(-3), u"3 days ago"_s, u"قبل 3 أيام"_s},
      {localNow.addSecs(-7 * 86400 + 1), u"6 days ago"_s, u"قبل 6 أيام"_s},
      {localNow.addDays(-7), u"3 Mar"_s, u"3 مارس"_s},
      {localTime(2025, 12, 25, 8, 0), u"25 Dec"_s, u"25 ديسمبر"_s},
  };
  for (const auto& c : cases) {
    const std::string at = utf8(c.moment.toString(Qt::ISODate));
    EXPECT_EQ(Fmt::relative(en, c.moment, now), c.english) << at;
    EXPECT_EQ(Fmt::relative(ar, c.moment, now), c.arabic) << at;
  }
}

TEST_F(FmtTest, RelativeHoursNeedTheSameDayOfTheMonth) {
  const QDateTime lateEvening = localTime(2026, 3, 10, 23, 30);

  EXPECT_EQ(Fmt::relative(en, localTime(2026, 3, 10, 0, 30), lateEvening), u"23 h ago"_s);
  EXPECT_EQ(Fmt::relative(ar, localTime(2026, 3, 10, 0, 30), lateEvening), u"قبل 23 ساعة"_s);
  EXPECT_EQ(Fmt::relative(en, localTime(2026, 3, 9, 23, 45), localTime(2026, 3, 10, 0, 50)),
            u"Yesterday"_s);
}

TEST_F(FmtTest, RelativeDateIsWrittenFromTheMomentAsGiven) {
  // 22:00 UTC on 2 March is 3 March locally; the date keeps the moment's own day.
  const QDateTime utcMoment(QDate(2026, 3, 2), QTime(22, 0), QTimeZone::utc());
  const QDateTime now = localTime(2026, 3, 20, 12, 0);

  EXPECT_EQ(Fmt::relative(en, utcMoment, now), u"2 Mar"_s);
}

TEST_F(FmtTest, RelativeWithoutAMomentIsNotOpenedYet) {
  const QDateTime now = localTime(2026, 3, 10, 12, 0);

  EXPECT_EQ(Fmt::relative(en, std::nullopt, now), u"Not opened yet"_s);
  EXPECT_EQ(Fmt::relative(ar, std::nullopt, now), u"لم يُفتح بعد"_s);
}

TEST_F(FmtTest, RuntimeAndTimeLeftInBothLanguages) {
  struct Case {
    std::chrono::milliseconds duration;
    QString english;
    QString arabic;
  };
  const Case cases[] = {
      {60min, u"1h"_s, u"1 س"_s},
      {120min, u"2h"_s, u"2 س"_s},
      {65min, u"1h 05m"_s, u"1 س 5 د"_s},
      {138min, u"2h 18m"_s, u"2 س 18 د"_s},
      {0min, u"0 min"_s, u"0 دقيقة"_s},
      {1min, u"1 min"_s, u"دقيقة"_s},
      {2min, u"2 min"_s, u"دقيقتان"_s},
      {3min, u"3 min"_s, u"3 دقائق"_s},
      {12min, u"12 min"_s, u"12 دقيقة"_s},
      {45min, u"45 min"_s, u"45 دقيقة"_s},
      {59min + 59s, u"59 min"_s, u"59 دقيقة"_s},  // whole minutes, truncated
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fmt::runtime(en, c.duration), c.english) << c.duration.count();
    EXPECT_EQ(Fmt::runtime(ar, c.duration), c.arabic) << c.duration.count();
  }
  EXPECT_EQ(Fmt::left(en, 95min), u"1h 35m left"_s);
  EXPECT_EQ(Fmt::left(ar, 95min), u"متبقٍ 1 س 35 د"_s);
  EXPECT_EQ(Fmt::left(en, 2min), u"2 min left"_s);
  EXPECT_EQ(Fmt::left(ar, 2min), u"متبقٍ دقيقتان"_s);
}

}  // namespace
}  // namespace zelvo
