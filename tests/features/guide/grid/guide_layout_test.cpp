#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <tuple>
#include <vector>

#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/grid/guide_block.h"
#include "features/guide/grid/guide_day.h"
#include "features/guide/grid/guide_filter.h"
#include "features/guide/grid/guide_metrics.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::berlinTime;

// Sunday 2 March 2025, a day of 24 hours.
const QDateTime kDay = berlinTime(2025, 3, 2, 0, 0);

TEST(GuideMetricsTest, WideAndNarrowMeasures) {
  const GuideMetrics wide = guideMetrics(true);
  EXPECT_EQ(wide.pxPerMinute, 5.0);
  EXPECT_EQ(wide.channelWidth, 210);
  EXPECT_EQ(wide.rowHeight, 60);
  EXPECT_EQ(wide.headerHeight, 40);
  EXPECT_EQ(wide.leadMinutes, 75);
  EXPECT_EQ(wide.stripWidth(), 7200);
  const GuideMetrics narrow = guideMetrics(false);
  EXPECT_EQ(narrow.pxPerMinute, 2.4);
  EXPECT_EQ(narrow.channelWidth, 76);
  EXPECT_EQ(narrow.rowHeight, 66);
  EXPECT_EQ(narrow.headerHeight, 36);
  EXPECT_EQ(narrow.leadMinutes, 45);
  EXPECT_DOUBLE_EQ(narrow.stripWidth(), 3456);
  EXPECT_FALSE(isWideGuide(839.5));
  EXPECT_TRUE(isWideGuide(840));
}

struct PlacementCase {
  const char* name;
  QDateTime start;
  QDateTime stop;
  bool wide;
  // None when no block is drawn.
  std::optional<GuideBlockPlacement> expected;
};

class GuideBlockPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(GuideBlockPlacementTest, PlacesTheBlockOnTheDaysStrip) {
  const PlacementCase& test = GetParam();
  EXPECT_EQ(placeGuideBlock(test.start, test.stop, kDay, guideMetrics(test.wide)), test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuideBlockPlacementTest,
    ::testing::Values(PlacementCase{"FromTheEveningBeforeMarkedAsCut",
                                    berlinTime(2025, 3, 1, 23, 30), berlinTime(2025, 3, 2, 0, 30),
                                    true, GuideBlockPlacement{0, 30, 3, 144, true}},
                      PlacementCase{"FromTheEveningBeforeNarrow", berlinTime(2025, 3, 1, 23, 30),
                                    berlinTime(2025, 3, 2, 0, 30), false,
                                    GuideBlockPlacement{0, 30, 2, 68, true}},
                      PlacementCase{"IntoTheNextDayCutAtTheStripsEnd",
                                    berlinTime(2025, 3, 2, 23, 50), berlinTime(2025, 3, 3, 0, 20),
                                    true, GuideBlockPlacement{1430, 1440, 7153, 44, false}},
                      PlacementCase{"IntoTheNextDayNarrowAtLeast28", berlinTime(2025, 3, 2, 23, 50),
                                    berlinTime(2025, 3, 3, 0, 20), false,
                                    GuideBlockPlacement{1430, 1440, 1430 * 2.4 + 2, 28, false}},
                      PlacementCase{"ThreeMinutesWide", berlinTime(2025, 3, 2, 10, 0),
                                    berlinTime(2025, 3, 2, 10, 3), true,
                                    GuideBlockPlacement{600, 603, 3003, 28, false}},
                      PlacementCase{"ThreeMinutesNarrow", berlinTime(2025, 3, 2, 10, 0),
                                    berlinTime(2025, 3, 2, 10, 3), false,
                                    GuideBlockPlacement{600, 603, 1442, 28, false}},
                      PlacementCase{"SecondsTruncated", berlinTime(2025, 3, 2, 10, 0).addSecs(59),
                                    berlinTime(2025, 3, 2, 11, 0).addSecs(59), true,
                                    GuideBlockPlacement{600, 660, 3003, 294, false}},
                      PlacementCase{"StopsAtTheDaysMidnight", berlinTime(2025, 3, 1, 23, 0), kDay,
                                    true, std::nullopt},
                      PlacementCase{"StopsWithinTheDaysFirstMinute", berlinTime(2025, 3, 1, 23, 0),
                                    kDay.addSecs(30), true, std::nullopt},
                      PlacementCase{"StartsTwentyFourHoursAfterMidnight", kDay.addSecs(24 * 3600),
                                    kDay.addSecs(25 * 3600), true, std::nullopt},
                      PlacementCase{"NoLength", berlinTime(2025, 3, 2, 10, 0),
                                    berlinTime(2025, 3, 2, 10, 0), true, std::nullopt},
                      PlacementCase{"EndsBeforeItStarts", berlinTime(2025, 3, 2, 11, 0),
                                    berlinTime(2025, 3, 2, 10, 0), true, std::nullopt},
                      PlacementCase{"UnderAMinuteStillShows", berlinTime(2025, 3, 2, 10, 0),
                                    berlinTime(2025, 3, 2, 10, 0).addSecs(30), true,
                                    GuideBlockPlacement{600, 600, 3003, 28, false}}),
    [](const ::testing::TestParamInfo<PlacementCase>& entry) { return entry.param.name; });

// Guides hold programmes that overlap: each block stops where the next programme starts.
TEST(GuideRowPlacementTest, AProgrammeGivesWayToTheNextFromItsStart) {
  const auto at = [](int hour, int minute) { return berlinTime(2025, 3, 2, hour, minute); };
  const auto programme = [](const QDateTime& start, const QDateTime& stop) {
    return EpgProgramme{.start = start, .stop = stop};
  };
  struct Case {
    const char* name;
    QList<EpgProgramme> programmes;
    // Per block: its programme, left and width (wide).
    std::vector<std::tuple<int, double, double>> blocks;
  };
  const Case cases[] = {
      {"end to end, nothing changes",
       {programme(at(10, 0), at(11, 0)), programme(at(11, 0), at(12, 0))},
       {{0, 3003, 294}, {1, 3303, 294}}},
      {"a later programme inside an earlier one cuts it at its start",
       {programme(at(10, 0), at(12, 0)), programme(at(11, 0), at(11, 30)),
        programme(at(12, 0), at(13, 0))},
       {{0, 3003, 294}, {1, 3303, 144}, {2, 3603, 294}}},
      {"a programme running past the next one's start stops there",
       {programme(at(10, 0), at(11, 10)), programme(at(11, 0), at(12, 0))},
       {{0, 3003, 294}, {1, 3303, 294}}},
      {"of two with one start the later one has the block",
       {programme(at(10, 0), at(12, 0)), programme(at(10, 0), at(11, 0))},
       {{1, 3003, 294}}},
      {"one from the day before gives way at the day's start",
       {programme(at(0, 0).addSecs(-3600), at(1, 0)), programme(at(0, 0).addSecs(-1800), at(2, 0))},
       {{1, 3, 594}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<std::tuple<int, double, double>> blocks;
    for (const GuideRowPlacement& placed :
         placeGuideRow(test.programmes, kDay, guideMetrics(true))) {
      blocks.emplace_back(placed.programme, placed.placement.left, placed.placement.width);
    }
    EXPECT_EQ(blocks, test.blocks);
  }
}

TEST(GuideBlockTextTest, TitleShiftKeepsTheTitleInViewUntilSixtyFourPixelsRemain) {
  const GuideMetrics wide = guideMetrics(true);
  const GuideBlockPlacement block{.left = 3, .width = 144};  // room: 144 - 2 * 12 - 64 = 56
  EXPECT_EQ(guideTitleShift(0, block, wide), 0) << "the start in view";
  EXPECT_EQ(guideTitleShift(3, block, wide), 0);
  EXPECT_EQ(guideTitleShift(33, block, wide), 30);
  EXPECT_EQ(guideTitleShift(59, block, wide), 56);
  EXPECT_EQ(guideTitleShift(500, block, wide), 56) << "past the room the title stops";
  const GuideBlockPlacement narrowBlock{.left = 2, .width = 28};
  EXPECT_EQ(guideTitleShift(20, narrowBlock, guideMetrics(false)), 0) << "no room to move in";

  EXPECT_EQ(guideBlockTitle(u"News"_s, false), u"News"_s);
  EXPECT_EQ(guideBlockTitle(u"News"_s, true), u"\u2039 News"_s);
  EXPECT_EQ(guideBlockLabel(u"News"_s, u"\u206609:05\u201310:30\u2069"_s),
            u"News, \u206609:05\u201310:30\u2069"_s);
}

TEST(GuideBlockStateTest, EndedOnAirAndUpcomingAgainstNow) {
  const QDateTime now = berlinTime(2025, 3, 2, 10, 0);
  const auto stateOf = [&](int startHour, int startMinute, int stopHour, int stopMinute) {
    return guideBlockState(EpgProgramme{.start = berlinTime(2025, 3, 2, startHour, startMinute),
                                        .stop = berlinTime(2025, 3, 2, stopHour, stopMinute)},
                           now);
  };
  EXPECT_EQ(stateOf(9, 0, 10, 0), GuideBlockState::ended) << "stops at now";
  EXPECT_EQ(stateOf(10, 0, 11, 0), GuideBlockState::onAir) << "starts at now";
  EXPECT_EQ(stateOf(9, 30, 10, 30), GuideBlockState::onAir);
  EXPECT_EQ(stateOf(10, 1, 11, 0), GuideBlockState::upcoming);
}

QString hex(const QColor& colour) {
  return colour.name(QColor::HexArgb).toUpper();
}

TEST(GuideBlockLookTest, EachStateHasItsColoursAndSelectionAddsTheAccentBorderAndGlow) {
  const GuideBlockLook onAir = guideBlockLook(GuideBlockState::onAir, false);
  EXPECT_EQ(hex(onAir.fillStart), u"#38FF7A3D"_s);
  EXPECT_EQ(hex(onAir.fillEnd), u"#14FF7A3D"_s);
  EXPECT_EQ(hex(onAir.border), u"#59FF7A3D"_s);
  EXPECT_EQ(hex(onAir.title), u"#FFF5F1EB"_s);
  EXPECT_EQ(hex(onAir.time), u"#FFFF9663"_s);
  const GuideBlockLook upcoming = guideBlockLook(GuideBlockState::upcoming, false);
  EXPECT_EQ(hex(upcoming.fillStart), u"#FF15151B"_s);
  EXPECT_EQ(upcoming.fillEnd, upcoming.fillStart);
  EXPECT_EQ(hex(upcoming.border), u"#0FFFFFFF"_s);
  EXPECT_EQ(hex(upcoming.title), u"#FFF5F1EB"_s);
  EXPECT_EQ(hex(upcoming.time), u"#FF8E8A97"_s);
  const GuideBlockLook ended = guideBlockLook(GuideBlockState::ended, false);
  EXPECT_EQ(hex(ended.fillStart), u"#FF0F0F13"_s);
  EXPECT_EQ(hex(ended.border), u"#0AFFFFFF"_s);
  EXPECT_EQ(hex(ended.title), u"#FF8E8A97"_s);
  EXPECT_EQ(hex(ended.time), u"#FF8E8A97"_s);
  for (const GuideBlockLook& look : {onAir, upcoming, ended}) {
    EXPECT_EQ(look.borderWidth, 1);
    EXPECT_FALSE(look.glows);
  }

  for (const GuideBlockState state :
       {GuideBlockState::onAir, GuideBlockState::upcoming, GuideBlockState::ended}) {
    const GuideBlockLook plain = guideBlockLook(state, false);
    const GuideBlockLook selected = guideBlockLook(state, true);
    EXPECT_EQ(hex(selected.border), u"#FFFF7A3D"_s);
    EXPECT_EQ(selected.borderWidth, 2);
    EXPECT_TRUE(selected.glows);
    EXPECT_EQ(hex(selected.glow), u"#59FF7A3D"_s);
    EXPECT_EQ(selected.glowBlur, 24);
    EXPECT_EQ(selected.fillStart, plain.fillStart) << "the fill and texts stay those of the state";
    EXPECT_EQ(selected.title, plain.title);
    EXPECT_EQ(selected.time, plain.time);
  }
}

struct NowCase {
  const char* name;
  QDateTime now;
  bool wide;
  double expected;
};

class GuideNowOffsetTest : public ::testing::TestWithParam<NowCase> {};

TEST_P(GuideNowOffsetTest, KeepsTheLeadBeforeNowWithinTheStrip) {
  const NowCase& test = GetParam();
  const GuideMetrics metrics = guideMetrics(test.wide);
  // The view of a 1280-pixel window (wide) or a 390-pixel one (narrow) beside the channel column.
  const double maxOffset = metrics.stripWidth() - (test.wide ? 1280 - 210 : 390 - 76);
  EXPECT_DOUBLE_EQ(guideNowOffset(kDay, test.now, metrics, maxOffset), test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuideNowOffsetTest,
    ::testing::Values(
        NowCase{"TenOClockWide", berlinTime(2025, 3, 2, 10, 0), true, 2625},
        NowCase{"TenOClockNarrow", berlinTime(2025, 3, 2, 10, 0), false, 1332},
        NowCase{"SecondsTruncated", berlinTime(2025, 3, 2, 10, 0).addSecs(59), true, 2625},
        NowCase{"BeforeTheLeadWide", berlinTime(2025, 3, 2, 1, 14), true, 0},
        NowCase{"AtTheLeadWide", berlinTime(2025, 3, 2, 1, 15), true, 0},
        NowCase{"JustAfterTheLeadWide", berlinTime(2025, 3, 2, 1, 16), true, 5},
        NowCase{"BeforeTheLeadNarrow", berlinTime(2025, 3, 2, 0, 30), false, 0},
        NowCase{"AtTheLeadNarrow", berlinTime(2025, 3, 2, 0, 45), false, 0},
        NowCase{"LateWideAtTheEnd", berlinTime(2025, 3, 2, 23, 30), true, 7200 - 1070},
        NowCase{"LateNarrowAtTheEnd", berlinTime(2025, 3, 2, 23, 30), false, 3456 - 314}),
    [](const ::testing::TestParamInfo<NowCase>& entry) { return entry.param.name; });

TEST(GuideNowPositionTest, CountsWholeSecondsInFractionalMinutes) {
  EXPECT_DOUBLE_EQ(
      guideNowPosition(kDay, berlinTime(2025, 3, 2, 10, 0).addMSecs(30'900), guideMetrics(true)),
      600.5 * 5);
  EXPECT_DOUBLE_EQ(guideNowPosition(kDay, berlinTime(2025, 3, 2, 0, 1), guideMetrics(false)), 2.4);
}

TEST(GuideDayTest, MidnightIsTheStartOfTheLocalDate) {
  EXPECT_EQ(guideMidnight(berlinTime(2025, 3, 2, 10, 30)), kDay);
  EXPECT_EQ(guideMidnight(kDay), kDay);
  // 23:30 UTC on 1 March is 00:30 on 2 March in Berlin.
  EXPECT_EQ(guideMidnight(QDateTime(QDate(2025, 3, 1), QTime(23, 30), Qt::UTC)), kDay);
  EXPECT_EQ(guideMidnight(berlinTime(2025, 3, 30, 12, 0)).time(), QTime(0, 0));
}

// The days of the chips and the strip step by calendar date: across a change of daylight saving
// time a day is 23 or 25 hours long, and adding 24 hours would skip a date or land on the same one.
TEST(GuideDayTest, DaysAfterStepByCalendarDateAcrossDaylightSavingChanges) {
  const QDateTime spring = berlinTime(2025, 3, 29, 12, 0);
  QStringList springDays;
  for (int days = -1; days <= 3; ++days) {
    const QDateTime day = guideDayAfter(spring, days);
    springDays.append(day.toString(u"yyyy-MM-dd HH:mm"_s));
  }
  EXPECT_EQ(springDays,
            (QStringList{u"2025-03-28 00:00"_s, u"2025-03-29 00:00"_s, u"2025-03-30 00:00"_s,
                         u"2025-03-31 00:00"_s, u"2025-04-01 00:00"_s}));
  EXPECT_EQ(guideDayAfter(spring, 1).secsTo(guideDayAfter(spring, 2)), 23 * 3600);

  const QDateTime autumn = berlinTime(2025, 10, 26, 0, 0);
  EXPECT_EQ(autumn.addSecs(24 * 3600).date(), QDate(2025, 10, 26)) << "24 hours on is that date";
  EXPECT_EQ(guideDayAfter(autumn, 1), berlinTime(2025, 10, 27, 0, 0));
  EXPECT_EQ(autumn.secsTo(guideDayAfter(autumn, 1)), 25 * 3600);
  EXPECT_EQ(guideDayAfter(berlinTime(2025, 10, 27, 0, 30), -1), autumn);
  EXPECT_EQ(guideDayAfter(berlinTime(2025, 10, 27, 0, 30), 0), berlinTime(2025, 10, 27, 0, 0));
}

TEST(GuideRulerTest, TicksShowTheLocalTimesOfEveryHalfHourFromMidnight) {
  const QStringList ordinary = guideTickLabels(kDay);
  ASSERT_EQ(ordinary.size(), 48);
  EXPECT_EQ(ordinary.first(), u"00:00"_s);
  EXPECT_EQ(ordinary[21], u"10:30"_s);
  EXPECT_EQ(ordinary.last(), u"23:30"_s);

  // 30 March 2025 has 23 hours: the clocks skip 02:00 to 03:00, and the strip's 1,440 minutes
  // reach half past midnight of the next date.
  const QStringList spring = guideTickLabels(berlinTime(2025, 3, 30, 0, 0));
  ASSERT_EQ(spring.size(), 48);
  EXPECT_EQ(spring.mid(0, 6),
            (QStringList{u"00:00"_s, u"00:30"_s, u"01:00"_s, u"01:30"_s, u"03:00"_s, u"03:30"_s}));
  EXPECT_EQ(spring.last(), u"00:30"_s);
  // A programme at 03:00 lies at the tick written "03:00".
  const GuideMetrics wide = guideMetrics(true);
  const std::optional<GuideBlockPlacement> atThree =
      placeGuideBlock(berlinTime(2025, 3, 30, 3, 0), berlinTime(2025, 3, 30, 4, 0),
                      berlinTime(2025, 3, 30, 0, 0), wide);
  ASSERT_TRUE(atThree);
  EXPECT_EQ(atThree->left - wide.blockGap, spring.indexOf(u"03:00"_s) * 30 * wide.pxPerMinute);

  // 26 October 2025 has 25 hours: 02:00 to 03:00 comes twice, and the strip ends at 23:00.
  const QStringList autumn = guideTickLabels(berlinTime(2025, 10, 26, 0, 0));
  EXPECT_EQ(autumn.mid(3, 6),
            (QStringList{u"01:30"_s, u"02:00"_s, u"02:30"_s, u"02:00"_s, u"02:30"_s, u"03:00"_s}));
  EXPECT_EQ(autumn.last(), u"22:30"_s);
}

TEST(GuideRulerTest, NamesTheDayInTheInterfaceLanguage) {
  EXPECT_EQ(guideDayLabel(kDay, true, u"en"_s), u"Sunday 2 Mar"_s);
  EXPECT_EQ(guideDayLabel(kDay, false, u"en"_s), u"Sun 2 Mar"_s);
  EXPECT_EQ(guideDayLabel(kDay, true, u"ar"_s), u"الأحد 2 مارس"_s);
  EXPECT_EQ(guideDayLabel(QDateTime(QDate(2025, 3, 1), QTime(23, 30), Qt::UTC), true, u"en"_s),
            u"Sunday 2 Mar"_s)
      << "the local date of the day";
}

TEST(GuideFilterTest, FilterTextIsTheSortedIdsOnce) {
  EXPECT_EQ(guideFilterText({}), QString());
  EXPECT_EQ(guideFilterText({u"sport"_s, u"news"_s, u"sport"_s}), u"news,sport"_s);
}

TEST(GuideFilterTest, KeepsTheChannelsOfTheChosenCategoriesInOrder) {
  const auto channel = [](const QString& id, std::optional<QString> category) {
    return Channel{.id = id, .categoryId = std::move(category), .catchupDays = 0, .sortIndex = 0};
  };
  const QList<Channel> channels{channel(u"a"_s, u"news"_s), channel(u"b"_s, std::nullopt),
                                channel(u"c"_s, u"sport"_s), channel(u"d"_s, u"news"_s)};
  const auto idsOf = [&](const QString& filterText) {
    QStringList ids;
    for (const Channel& kept : filterGuideChannels(channels, filterText)) {
      ids.append(kept.id);
    }
    return ids.join(u' ');
  };
  EXPECT_EQ(idsOf(QString()), u"a b c d"_s) << "no filter keeps the channels without a category";
  EXPECT_EQ(idsOf(u"news"_s), u"a d"_s);
  EXPECT_EQ(idsOf(u"news,sport"_s), u"a c d"_s);
  EXPECT_EQ(idsOf(u"kids"_s), QString()) << "a filter naming no listed category keeps none";
}

}  // namespace
}  // namespace zelvo
