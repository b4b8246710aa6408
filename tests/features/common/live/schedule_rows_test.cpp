/*
 * Checks how a list of programmes and a clock time become schedule rows, and how a row becomes a
 * label, a time range and two flags. The parameterised test builds programmes from short spans,
 * runs scheduleRows and compares "title mark" texts, so the window, its order and the marks are
 * covered by one comparison. The second test passes such rows on to scheduleRowFace in English and
 * Arabic.
 */
#include "features/common/live/schedule_rows.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include "features/common/live/live_guide_face.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The fixed date keeps results independent of the day the tests run. It also means a span cannot
// cross midnight: its stop would lie before its start.
QDateTime at(const QString& clock) {
  return QDateTime(QDate(2026, 3, 1), QTime::fromString(clock, u"HH:mm"_s));
}

// Programmes from "19:00-20:00" texts, each titled by its start.
QList<EpgProgramme> programmes(const QStringList& spans) {
  QList<EpgProgramme> list;
  for (const QString& span : spans) {
    const QStringList ends = span.split(u'-');
    list.append({.accountId = u"home"_s,
                 .channelId = u"one.tv"_s,
                 .start = at(ends[0]),
                 .stop = at(ends[1]),
                 .title = ends[0]});
  }
  return list;
}

// The rows as "title mark" texts.
QStringList shownRows(const QList<ScheduleRow>& rows) {
  // Indexed by the mark's numeric value, so the texts must stay in the enum's order, and a new
  // mark needs an entry here or the index runs past the end.
  static const char* const kMarks[] = {"ended", "now", "next", "later"};
  QStringList texts;
  for (const ScheduleRow& row : rows) {
    texts.append(row.programme.title + u' ' + QLatin1String(kMarks[int(row.mark)]));
  }
  return texts;
}

struct ScheduleCase {
  // Becomes part of the test's name, so GoogleTest accepts only letters, digits and underscores,
  // and no two cases may share one.
  const char* name;
  QStringList spans;
  const char* time;
  QStringList expected;
};

class ScheduleRowsTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleRowsTest, ShowsTheWindowAroundTheProgrammeOnAir) {
  const ScheduleCase& c = GetParam();
  EXPECT_EQ(shownRows(scheduleRows(programmes(c.spans), at(QLatin1String(c.time)))), c.expected);
}

// The fullest windows hold four rows: one before the programme on air and two after it, or three
// after it when it comes first. At 20:15 the six programmes thus lose 18:00 and 23:00; at 20:30
// the five lose 23:30. A programme is on air from its start up to, but not including, its stop.
// With nothing on air the first one still to come is "next", such as 21:30 at 21:10.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleRowsTest,
    ::testing::Values(
        ScheduleCase{"NothingOnAirStartsAtTheFirst",
                     {u"19:00-20:00"_s, u"20:00-21:00"_s, u"21:30-22:30"_s},
                     "21:10",
                     {u"19:00 ended"_s, u"20:00 ended"_s, u"21:30 next"_s}},
        ScheduleCase{"OnAirFirstLeadsWithThreeAfterIt",
                     {u"20:00-21:00"_s, u"21:00-22:00"_s, u"22:00-23:00"_s, u"23:00-23:30"_s,
                      u"23:30-23:45"_s},
                     "20:30",
                     {u"20:00 now"_s, u"21:00 next"_s, u"22:00 later"_s, u"23:00 later"_s}},
        ScheduleCase{"OneBeforeTheProgrammeOnAir",
                     {u"18:00-19:00"_s, u"19:00-20:00"_s, u"20:00-21:00"_s, u"21:00-22:00"_s,
                      u"22:00-23:00"_s, u"23:00-23:30"_s},
                     "20:15",
                     {u"19:00 ended"_s, u"20:00 now"_s, u"21:00 next"_s, u"22:00 later"_s}},
        ScheduleCase{"AStopAtTheTimeHasEndedAStartAtItIsOnAir",
                     {u"19:00-20:00"_s, u"20:00-21:00"_s, u"21:00-22:00"_s},
                     "20:00",
                     {u"19:00 ended"_s, u"20:00 now"_s, u"21:00 next"_s}},
        ScheduleCase{"OnlyFutureProgrammes",
                     {u"22:00-23:00"_s, u"23:00-23:30"_s},
                     "20:00",
                     {u"22:00 next"_s, u"23:00 later"_s}},
        ScheduleCase{"NoProgrammes", {}, "20:00", {}}),
    [](const ::testing::TestParamInfo<ScheduleCase>& test) { return test.param.name; });

TEST(ScheduleRowFaceTest, LabelsEachMarkInBothLanguages) {
  // At 20:10 these four programmes give each mark once, in the order of the expected labels.
  const QList<ScheduleRow> rows = scheduleRows(
      programmes({u"19:00-20:00"_s, u"20:00-21:00"_s, u"21:00-22:00"_s, u"22:00-23:00"_s}),
      at(u"20:10"_s));
  const struct {
    const char16_t* language;
    QStringList labels;
  } cases[] = {{u"en", {u"Ended"_s, u"Now"_s, u"Next"_s, u"Later"_s}},
               {u"ar", {u"انتهى"_s, u"الآن"_s, u"التالي"_s, u"لاحقًا"_s}}};
  for (const auto& c : cases) {
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(c.language);
    QStringList labels;
    for (const ScheduleRow& row : rows) {
      labels.append(scheduleRowFace(*l10n, row).label);
    }
    EXPECT_EQ(labels, c.labels) << QString::fromUtf16(c.language).toStdString();
  }
  const std::unique_ptr<AppLocalizations> arabic = lookupAppLocalizations(u"ar");
  const ScheduleRowFace ended = scheduleRowFace(*arabic, rows[0]);
  // The range is wrapped in U+2066 and U+2069, Unicode's left-to-right isolate and its end, so
  // that Arabic text around it does not swap the two times.
  EXPECT_EQ(ended.range, u"\u206619:00–20:00\u2069"_s) << "the range reads left to right";
  EXPECT_TRUE(ended.ended);
  EXPECT_FALSE(ended.onAir);
  EXPECT_TRUE(scheduleRowFace(*arabic, rows[1]).onAir);
}

}  // namespace
}  // namespace zelvo
