#include "features/guide/grid/guide_grid_model.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QList>
#include <QSignalSpy>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "data/db/tables.h"
#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/grid/guide_day.h"
#include "features/guide/grid/guide_providers.h"
#include "features/guide/grid/guide_row_blocks.h"
#include "features/guide/grid/guide_test_data.h"
#include "support/data_container.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

using testing::berlinTime;
using testing::guideChannel;
using testing::guideProgramme;
using testing::liveCategory;

const QString kHome = u"home"_s;

// The account "home" on Sunday 2 March 2025 at 10:00 in Berlin, in English: channels "a" (news)
// and "b" (sport) with a programme every hour of the day, titled by its hour, and "c" without a
// category or programmes.
class GuideGridModelTest : public ::testing::Test {
 protected:
  GuideGridModelTest() : container(berlinTime(2025, 3, 2, 10, 0).toUTC()) {}

  void SetUp() override {
    container.usePreferences();
    container.addPlaylistAccount(kHome);
    container.changeSettings({.activeAccountId = [] { return std::optional(kHome); },
                              .localeCode = [] { return std::optional(u"en"_s); }});
    QList<EpgProgramme> programmes;
    for (int hour = 0; hour < 24; ++hour) {
      for (const QString& guideId : {u"a.tv"_s, u"b.tv"_s}) {
        programmes.append(guideProgramme(kHome, guideId, sunday.addSecs(hour * 3600),
                                         sunday.addSecs((hour + 1) * 3600), QString::number(hour)));
      }
    }
    testing::writeGuide(
        providers(),
        {liveCategory(kHome, u"news"_s, u"News"_s, 0),
         liveCategory(kHome, u"sport"_s, u"Sport"_s, 1)},
        {guideChannel(kHome, u"a"_s, u"news"_s, 0), guideChannel(kHome, u"b"_s, u"sport"_s, 1),
         guideChannel(kHome, u"c"_s, std::nullopt, 2)},
        programmes);
  }

  Providers& providers() { return container.providers; }

  // Attaches the model on `day` and waits for its first programmes.
  void open(const QDateTime& day) {
    model.setDay(day);
    model.attach(providers());
    ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  }

  QStringList rowIds() const {
    QStringList ids;
    for (const Channel& channel : model.rowList().channels()) {
      ids.append(channel.id);
    }
    return ids;
  }

  testing::DataContainer container;
  const QDateTime sunday = berlinTime(2025, 3, 2, 0, 0);
  GuideGridModel model;
};

TEST_F(GuideGridModelTest, LoadsTheDayAndLoadsFromNothingForAnotherDayOrFilter) {
  model.setDay(sunday);
  EXPECT_TRUE(model.loading()) << "before it is attached";
  std::optional<testing::ReadsHeld> reads(std::in_place, providers());
  model.attach(providers());
  EXPECT_TRUE(model.loading());
  EXPECT_FALSE(model.hasProgrammes());
  reads.reset();
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  EXPECT_TRUE(model.hasProgrammes());
  EXPECT_FALSE(model.failed());
  EXPECT_EQ(rowIds(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
  EXPECT_EQ(model.programmesOf(u"a.tv"_s).size(), 24);
  EXPECT_TRUE(model.programmesOf(u"c.tv"_s).isEmpty());

  reads.emplace(providers());
  model.setDay(sunday.addDays(2));
  EXPECT_TRUE(model.loading()) << "another day than a neighbour loads from nothing";
  EXPECT_FALSE(model.hasProgrammes());
  reads.reset();
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  EXPECT_FALSE(model.hasProgrammes()) << "Tuesday has none";
  EXPECT_TRUE(model.programmesOf(u"a.tv"_s).isEmpty());

  model.setDay(sunday);
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  reads.emplace(providers());
  model.setCategoryIds({u"sport"_s});
  EXPECT_EQ(model.filterText(), u"sport"_s);
  EXPECT_EQ(rowIds(), QStringList{u"b"_s}) << "the rows follow the filter at once";
  EXPECT_TRUE(model.loading()) << "another filter loads from nothing";
  reads.reset();
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  EXPECT_TRUE(model.hasProgrammes());
  EXPECT_TRUE(model.programmesOf(u"a.tv"_s).isEmpty());

  model.setCategoryIds({u"kids"_s});
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  EXPECT_TRUE(rowIds().isEmpty());
  EXPECT_FALSE(model.hasProgrammes()) << "a filter naming no listed category leaves nothing";
}

// Once a day has its programmes, the day before and the day after (under the same filter) are read
// in the background and kept: a step to either shows its programmes at once, without a reading,
// and then reads its own neighbours; a day further away loads from nothing.
TEST_F(GuideGridModelTest, ReadsTheNeighbouringDaysAheadSoThatAStepFindsThemReady) {
  const QDateTime monday = guideDayAfter(sunday, 1);
  const QDateTime tuesday = guideDayAfter(sunday, 2);
  testing::writeGuide(
      providers(), {}, {},
      {guideProgramme(kHome, u"a.tv"_s, monday.addSecs(3600), monday.addSecs(7200), u"Monday"_s),
       guideProgramme(kHome, u"b.tv"_s, tuesday.addSecs(3600), tuesday.addSecs(7200),
                      u"Tuesday"_s)});
  open(sunday);
  // Waits until the member of `day` has its programmes; the model's holding it is what keeps it
  // once this lets it go.
  const auto readAhead = [&](const QDateTime& day, const QString& filterText) {
    const std::shared_ptr<const DayProgrammes> member =
        dayProgrammesProvider.get(providers(), GuideDayKey{day, filterText});
    return testing::waitUntil([&] { return member->value().has_value(); });
  };
  ASSERT_TRUE(readAhead(guideDayAfter(sunday, -1), QString()));
  ASSERT_TRUE(readAhead(monday, QString()));

  std::optional<testing::ReadsHeld> reads(std::in_place, providers());
  QSignalSpy replaced(&model, &GuideGridModel::programmeMapChanged);
  model.setDay(monday);
  EXPECT_FALSE(model.loading()) << "read ahead";
  EXPECT_EQ(replaced.size(), 1);
  ASSERT_EQ(model.programmesOf(u"a.tv"_s).size(), 1);
  EXPECT_EQ(model.programmesOf(u"a.tv"_s).front().title, u"Monday"_s);
  reads.reset();
  ASSERT_TRUE(readAhead(tuesday, QString())) << "Monday's next day is read in turn";

  reads.emplace(providers());
  model.setDay(tuesday);
  EXPECT_FALSE(model.loading());
  EXPECT_EQ(model.programmesOf(u"b.tv"_s).front().title, u"Tuesday"_s);
  model.setDay(guideDayAfter(sunday, 5));
  EXPECT_TRUE(model.loading()) << "a day further away loads from nothing";
  reads.reset();
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));

  model.setDay(sunday);
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  model.setCategoryIds({u"sport"_s});
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  ASSERT_TRUE(readAhead(monday, u"sport"_s)) << "under the filter shown";
  reads.emplace(providers());
  model.setDay(monday);
  EXPECT_FALSE(model.loading());
  EXPECT_TRUE(model.programmesOf(u"a.tv"_s).isEmpty()) << "Monday under the sport filter";
}

TEST_F(GuideGridModelTest, AFailedLoadIsNeitherLoadingNorShowingProgrammes) {
  container.write([](db::Writer& writer) { writer.execute("DROP TABLE epg_programmes"); });
  model.setDay(sunday);
  model.attach(providers());
  ASSERT_TRUE(testing::waitUntil([&] { return !model.loading(); }));
  EXPECT_TRUE(model.failed());
  EXPECT_FALSE(model.hasProgrammes());
  EXPECT_EQ(model.rowList().rowCount(), 3);
}

TEST_F(GuideGridModelTest, OffersEveryLiveCategoryForTheFilter) {
  open(sunday);
  ASSERT_TRUE(testing::waitUntil([&] { return model.categories().size() == 2; }));
  EXPECT_EQ(model.categories().first().toMap(),
            (QVariantMap{
                {u"key"_s, u"news"_s}, {u"label"_s, u"News"_s}, {u"icon"_s, int(ZvIcons::globe)}}));
  EXPECT_EQ(model.categories().last().toMap().value(u"icon"_s), int(ZvIcons::trending));
}

TEST_F(GuideGridModelTest, NamesTheDayAndItsTimesInTheInterfaceLanguage) {
  open(sunday);
  EXPECT_EQ(model.dayLabel(), u"Sunday 2 Mar"_s);
  model.setWide(false);
  EXPECT_EQ(model.dayLabel(), u"Sun 2 Mar"_s);
  EXPECT_EQ(model.metrics(), guideMetrics(false));
  container.changeSettings({.localeCode = [] { return std::optional(u"ar"_s); }});
  EXPECT_EQ(model.dayLabel(), u"الأحد 2 مارس"_s);
  EXPECT_EQ(model.tickLabels().size(), 48);
  EXPECT_EQ(model.tickLabels().at(20), u"10:00"_s);

  // The ruler keeps its ticks from day to day, until a day whose clocks change.
  QSignalSpy ticks(&model, &GuideGridModel::tickLabelsChanged);
  model.setDay(guideDayAfter(sunday, 1));
  EXPECT_EQ(ticks.size(), 0);
  model.setDay(berlinTime(2025, 3, 30, 0, 0));
  ASSERT_EQ(ticks.size(), 1);
  EXPECT_EQ(model.tickLabels().at(4), u"03:00"_s);
}

TEST_F(GuideGridModelTest, ScrollsToTheClocksTimeAndPlacesTheNowLine) {
  open(sunday);
  EXPECT_EQ(model.nowOffset(7200 - 1070), 2625) << "(600 - 75) minutes at 5 pixels";
  container.time.advance(60s);
  EXPECT_EQ(model.nowOffset(7200 - 1070), 2630) << "read from the clock when asked";
  EXPECT_EQ(model.nowOffset(100), 100) << "clamped to the scroll view's end";
  model.setWide(false);
  EXPECT_EQ(model.nowOffset(3456), (601 - 45) * 2.4);

  model.setNow(berlinTime(2025, 3, 2, 10, 0).addSecs(30));
  EXPECT_TRUE(model.showsToday());
  EXPECT_DOUBLE_EQ(model.nowPosition(), 600.5 * 2.4);
  model.setDay(sunday.addDays(1));
  EXPECT_FALSE(model.showsToday());
}

TEST_F(GuideGridModelTest, SelectsATappedProgrammeByItsGuideChannelAndStart) {
  open(sunday);
  const EpgProgramme ten = model.programmesOf(u"a.tv"_s).at(10);
  QSignalSpy selection(&model, &GuideGridModel::selectionChanged);
  model.select(GuideProgramme{.channel = model.rowList().channel(0), .programme = ten});
  EXPECT_EQ(selection.size(), 1);
  EXPECT_EQ(model.selectedChannelId(), u"a.tv"_s);
  EXPECT_EQ(model.selectedStart(), ten.start);
  EXPECT_TRUE(model.isSelected(ten));
  EXPECT_FALSE(model.isSelected(model.programmesOf(u"b.tv"_s).at(10))) << "another guide channel";
  EXPECT_FALSE(model.isSelected(model.programmesOf(u"a.tv"_s).at(11)));
  model.clearSelection();
  EXPECT_FALSE(model.isSelected(ten));
  EXPECT_EQ(selection.size(), 2);
}

// The titles of the blocks in view, by slot ("-" for a free slot).
QStringList slotTitles(const GuideRowBlocks& blocks) {
  QStringList titles;
  for (int slot = 0; slot < blocks.rowCount(); ++slot) {
    const QModelIndex index = blocks.index(slot);
    titles.append(index.data(GuideRowBlocks::ShownRole).toBool()
                      ? index.data(GuideRowBlocks::TitleRole).toString()
                      : u"-"_s);
  }
  return titles;
}

GuideBlockLook lookOf(const GuideRowBlocks& blocks, const QString& title) {
  for (int slot = 0; slot < blocks.rowCount(); ++slot) {
    const QModelIndex index = blocks.index(slot);
    if (index.data(GuideRowBlocks::TitleRole).toString() == title) {
      return index.data(GuideRowBlocks::LookRole).value<GuideBlockLook>();
    }
  }
  return {};
}

class GuideRowBlocksTest : public GuideGridModelTest {
 protected:
  void SetUp() override {
    GuideGridModelTest::SetUp();
    model.setNow(berlinTime(2025, 3, 2, 10, 0));
    open(sunday);
    blocks.setGrid(&model);
    blocks.setRow(0);
    blocks.setViewWidth(1280 - 210);
  }

  GuideRowBlocks blocks;
};

TEST_F(GuideRowBlocksTest, ListsOnlyTheBlocksInViewAndReusesTheirSlotsWhileScrolling) {
  // 08:45 to 12:19: the hours 8 to 12, the title of 8 moved along and marked.
  blocks.setScroll(2625);
  EXPECT_EQ(slotTitles(blocks), (QStringList{u"\u2039 8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s}));
  EXPECT_EQ(blocks.shownCount(), 5);
  const QModelIndex eight = blocks.index(0);
  EXPECT_EQ(eight.data(GuideRowBlocks::LeftRole).toDouble(), 8 * 300 + 3);
  EXPECT_EQ(eight.data(GuideRowBlocks::WidthRole).toDouble(), 294);
  EXPECT_EQ(eight.data(GuideRowBlocks::ShiftRole).toDouble(), 294 - 24 - 64);
  EXPECT_EQ(eight.data(GuideRowBlocks::OrderRole).toInt(), 8);
  EXPECT_EQ(eight.data(GuideRowBlocks::RangeRole).toString(), u"\u206608:00\u201309:00\u2069"_s);
  EXPECT_EQ(eight.data(GuideRowBlocks::LabelRole).toString(), u"8, \u206608:00\u201309:00\u2069"_s);

  QSignalSpy inserted(&blocks, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&blocks, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(&blocks, &QAbstractItemModel::modelReset);
  QSignalSpy changed(&blocks, &QAbstractItemModel::dataChanged);
  for (double scroll = 2625; scroll <= 2625 + 2 * 300; scroll += 10) {
    blocks.setScroll(scroll);
    EXPECT_LE(blocks.rowCount(), 6);
  }
  QStringList sorted = slotTitles(blocks);
  sorted.removeAll(u"-"_s);
  sorted.sort();
  EXPECT_EQ(sorted, (QStringList{u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"\u2039 10"_s}))
      << "10:45 to 14:19";
  EXPECT_EQ(inserted.size(), 0) << "blocks coming into view take the slots of those leaving";
  EXPECT_EQ(removed.size(), 0);
  EXPECT_EQ(reset.size(), 0);
  EXPECT_LT(changed.size(), 61 * 2) << "a few slots change per step, never all of them";
}

TEST_F(GuideRowBlocksTest, MarksABlockThatBeganTheEveningBefore) {
  testing::writeGuide(
      providers(), {}, {guideChannel(kHome, u"d"_s, std::nullopt, 3)},
      {guideProgramme(kHome, u"d.tv"_s, sunday.addSecs(-1800), sunday.addSecs(1800), u"Late"_s)});
  ASSERT_TRUE(testing::waitUntil([&] { return !model.programmesOf(u"d.tv"_s).isEmpty(); }));
  blocks.setRow(3);
  blocks.setScroll(0);
  EXPECT_EQ(blocks.shownCount(), 1);
  EXPECT_EQ(slotTitles(blocks).first(), u"\u2039 Late"_s)
      << "the row's blocks fill the first slots";
  EXPECT_EQ(blocks.index(0).data(GuideRowBlocks::ShiftRole).toDouble(), 0);
}

TEST_F(GuideRowBlocksTest, AProgrammeOverlappingTheNextStopsWhereItStartsAndKeepsItsTimes) {
  testing::writeGuide(providers(), {}, {guideChannel(kHome, u"d"_s, std::nullopt, 3)},
                      {guideProgramme(kHome, u"d.tv"_s, sunday.addSecs(9 * 3600),
                                      sunday.addSecs(10 * 3600), u"Before"_s),
                       guideProgramme(kHome, u"d.tv"_s, sunday.addSecs(10 * 3600),
                                      sunday.addSecs(12 * 3600), u"Early"_s),
                       guideProgramme(kHome, u"d.tv"_s, sunday.addSecs(11 * 3600),
                                      sunday.addSecs(11 * 3600 + 1800), u"Overlap A"_s)});
  ASSERT_TRUE(testing::waitUntil([&] { return model.programmesOf(u"d.tv"_s).size() == 3; }));
  blocks.setRow(3);
  blocks.setScroll(2625);
  ASSERT_EQ(blocks.shownCount(), 3);
  struct Shown {
    QString title;
    double left;
    double width;
    QString range;
  };
  std::vector<Shown> shown;
  for (int slot = 0; slot < blocks.rowCount(); ++slot) {
    const QModelIndex index = blocks.index(slot);
    if (!index.data(GuideRowBlocks::ShownRole).toBool()) {
      continue;
    }
    shown.push_back({index.data(GuideRowBlocks::TitleRole).toString(),
                     index.data(GuideRowBlocks::LeftRole).toDouble(),
                     index.data(GuideRowBlocks::WidthRole).toDouble(),
                     index.data(GuideRowBlocks::RangeRole).toString()});
  }
  std::sort(shown.begin(), shown.end(),
            [](const Shown& a, const Shown& b) { return a.left < b.left; });
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].title, u"Early"_s);
  EXPECT_EQ(shown[1].left, 10 * 300 + 3);
  EXPECT_EQ(shown[1].width, 294) << "cut where Overlap A starts";
  EXPECT_EQ(shown[1].range, u"\u206610:00\u201312:00\u2069"_s) << "its own times all the same";
  EXPECT_EQ(shown[2].title, u"Overlap A"_s);
  EXPECT_EQ(shown[2].left, 11 * 300 + 3);
  for (std::size_t next = 1; next < shown.size(); ++next) {
    EXPECT_LE(shown[next - 1].left + shown[next - 1].width, shown[next].left)
        << shown[next - 1].title.toStdString() << " runs under " << shown[next].title.toStdString();
  }
}

TEST_F(GuideRowBlocksTest, LooksFollowTheTimeAndTheSelection) {
  blocks.setScroll(2625);
  EXPECT_EQ(lookOf(blocks, u"9"_s), guideBlockLook(GuideBlockState::ended, false));
  EXPECT_EQ(lookOf(blocks, u"10"_s), guideBlockLook(GuideBlockState::onAir, false));
  EXPECT_EQ(lookOf(blocks, u"11"_s), guideBlockLook(GuideBlockState::upcoming, false));
  EXPECT_FALSE(blocks.selectionShown());

  QSignalSpy changed(&blocks, &QAbstractItemModel::dataChanged);
  model.setNow(berlinTime(2025, 3, 2, 11, 0));
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_EQ(changed.last().at(2).value<QList<int>>(), QList<int>{GuideRowBlocks::LookRole});
  EXPECT_EQ(lookOf(blocks, u"10"_s), guideBlockLook(GuideBlockState::ended, false));
  EXPECT_EQ(lookOf(blocks, u"11"_s), guideBlockLook(GuideBlockState::onAir, false));

  model.select(GuideProgramme{.channel = model.rowList().channel(0),
                              .programme = model.programmesOf(u"a.tv"_s).at(12)});
  EXPECT_EQ(lookOf(blocks, u"12"_s), guideBlockLook(GuideBlockState::upcoming, true));
  EXPECT_TRUE(blocks.selectionShown());
  EXPECT_EQ(blocks.selectionLeft(), 12 * 300 + 3);
  EXPECT_EQ(blocks.selectionWidth(), 294);
  EXPECT_EQ(blocks.selectionOrder(), 12);

  const GuideProgramme tapped = blocks.programmeAt(3);
  EXPECT_EQ(tapped.channelId(), u"a"_s);
  EXPECT_EQ(tapped.title(), u"11"_s);
  EXPECT_EQ(tapped.guideId(), u"a.tv"_s);
  EXPECT_FALSE(blocks.programmeAt(9).valid()) << "no slot, no programme";
}

TEST_F(GuideRowBlocksTest, ARowKeptForReuseFollowsNothingUntilItShowsAgain) {
  blocks.setScroll(2625);
  blocks.setActive(false);
  QSignalSpy changed(&blocks, &QAbstractItemModel::dataChanged);
  blocks.setScroll(0);
  blocks.setRow(1);
  model.setNow(berlinTime(2025, 3, 2, 11, 0));
  EXPECT_TRUE(changed.isEmpty());
  blocks.setActive(true);
  EXPECT_EQ(slotTitles(blocks).mid(0, 4), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s}));
}

TEST_F(GuideGridModelTest, RowsAfterTheFourHundredthHaveNoBlocks) {
  QList<Channel> channels;
  QList<EpgProgramme> programmes;
  for (int index = 0; index < 401; ++index) {
    const QString id = u"n%1"_s.arg(index);
    channels.append(guideChannel(kHome, id, u"many"_s, 10 + index));
    programmes.append(
        guideProgramme(kHome, id + u".tv"_s, sunday.addSecs(36000), sunday.addSecs(39600), id));
  }
  testing::writeGuide(providers(), {liveCategory(kHome, u"many"_s, u"Many"_s, 2)}, channels,
                      programmes);
  model.setCategoryIds({u"many"_s});
  open(sunday);
  ASSERT_EQ(model.rowList().rowCount(), 401);
  GuideRowBlocks blocks;
  blocks.setGrid(&model);
  blocks.setViewWidth(1070);
  blocks.setScroll(2625);
  blocks.setRow(399);
  EXPECT_EQ(blocks.shownCount(), 1);
  blocks.setRow(400);
  EXPECT_EQ(blocks.shownCount(), 0) << "the 401st channel's programmes are not read";
}

}  // namespace
}  // namespace zelvo
