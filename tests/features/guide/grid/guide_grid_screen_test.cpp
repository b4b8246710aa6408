#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/grid/guide_block.h"
#include "features/guide/grid/guide_day.h"
#include "features/guide/grid/guide_grid_model.h"
#include "features/guide/grid/guide_metrics.h"
#include "features/guide/grid/guide_test_data.h"
#include "support/container_data.h"
#include "support/screen_test.h"
#include "support/screens/stage_data.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QString kHome = u"home"_s;
const QUrl kGallery = testsFileUrl(u"support/specimen/GuideGridGallery.qml");

// The part of `item` that lies inside `view`, in scene coordinates, is not empty.
bool overlaps(const QQuickItem* item, const QQuickItem* view) {
  const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const QRectF frame = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
  return box.intersects(frame);
}

// Items of one name that are shown (a list keeps hidden rows for reuse).
std::vector<QQuickItem*> shownItems(const ScreenStage& stage, QStringView name) {
  std::vector<QQuickItem*> items = stage.findAll(name);
  std::erase_if(items, [](QQuickItem* item) { return !item->isVisible(); });
  return items;
}

// The account "home" with 60 channels, each with a programme every 30 minutes from the evening
// before to the morning after, on the stage's clock: Sunday 1 March 2026, 21:00 in Berlin.
class GuideGridScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    giveStageItsOwnData(screen);
    addPlaylistAccount(screen.providers(), kHome);
    activateAccount(screen.providers(), kHome);
    QList<Channel> channels;
    QList<EpgProgramme> programmes;
    for (int index = 0; index < 60; ++index) {
      const QString id = u"c%1"_s.arg(index);
      channels.append(guideChannel(kHome, id, std::nullopt, index));
      for (int half = -2; half < 50; ++half) {
        const QDateTime start = day().addSecs(half * 1800);
        programmes.append(guideProgramme(kHome, id + u".tv"_s, start, start.addSecs(1800),
                                         id + u" at "_s + start.toString(u"HH:mm"_s)));
      }
    }
    writeGuide(screen.providers(), {}, channels, programmes);
  }

  QDateTime now() const { return screen.time().clock().now().toLocalTime(); }
  QDateTime day() const { return guideMidnight(now()); }

  // Shows the grid of `shownDay` in a window of `size` and waits until it has its programmes.
  void show(QSize size = kExpandedWindow, std::optional<QDateTime> shownDay = std::nullopt) {
    screen.load(ScreenSource::file(kGallery),
                {{u"day"_s, shownDay.value_or(day())}, {u"now"_s, now()}}, size);
    settle();
  }

  void settle() {
    ASSERT_TRUE(waitUntil([&] { return !model()->loading(); }));
    screen.advance(32ms);
  }

  GuideGridModel* model() const {
    return screen.root()->property("model").value<GuideGridModel*>();
  }
  QQuickItem* grid() const { return screen.item(u"guideGrid"); }
  double offset() const { return grid()->property("offset").toDouble(); }
  double maxOffset() const { return grid()->property("maxOffset").toDouble(); }
  void scrollTo(double x) {
    screen.item(u"guideRuler")->setProperty("contentX", x);
    screen.advance(16ms);
  }
  GuideMetrics metrics() const { return model()->metrics(); }
};

TEST_F(GuideGridScreenTest, ShowsThePlaceholderWhileTheDayLoads) {
  ReadsHeld reads(screen.providers());
  screen.load(ScreenSource::file(kGallery), {{u"day"_s, day()}, {u"now"_s, now()}},
              kExpandedWindow);
  ASSERT_TRUE(model()->loading());
  EXPECT_TRUE(screen.item(u"guideSkeleton")->isVisible());
  EXPECT_FALSE(screen.item(u"guideRows")->isVisible());
  const std::vector<QQuickItem*> rows = screen.findAll(u"guideSkeletonRow");
  ASSERT_EQ(rows.size(), 10u);
  const std::vector<QQuickItem*> blocks = screen.findAll(u"guideSkeletonBlock");
  ASSERT_EQ(blocks.size(), 30u);
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(rows[row]->height(), 60 - 8 + 1) << "row " << row;
    EXPECT_EQ(blocks[3 * row]->width(), (37 * row) % 90 + 60) << "row " << row;
    EXPECT_EQ(blocks[3 * row + 1]->width(), (53 * row) % 110 + 80) << "row " << row;
    QQuickItem* third = blocks[3 * row + 2];
    EXPECT_EQ(third->x() + third->width(), third->parentItem()->width())
        << "the third fills the row, row " << row;
    EXPECT_EQ(third->parentItem()->width(), 1280 - 210 - 8);
  }
  reads.release();
  settle();
  EXPECT_FALSE(screen.item(u"guideSkeleton")->isVisible());
  EXPECT_TRUE(screen.item(u"guideRows")->isVisible());
}

TEST_F(GuideGridScreenTest, JumpsToNowOnceWhenTheFirstProgrammesArrive) {
  show();
  // 21:00 is 1,260 minutes into the day; 75 of them stay in view before it.
  EXPECT_EQ(offset(), (1260 - 75) * 5.0);
  scrollTo(1000);
  screen.item(u"guideGrid")->parentItem()->setProperty("day", day().addSecs(-24 * 3600));
  settle();
  EXPECT_TRUE(model()->hasProgrammes());
  EXPECT_EQ(offset(), 1000) << "another day keeps the offset";
  screen.root()->setProperty("day", day());
  settle();
  EXPECT_EQ(offset(), 1000) << "the jump happens once";
}

TEST_F(GuideGridScreenTest, JumpsToNowAlsoWhenTheDayHasNoProgrammes) {
  show(kCompactWindow, day().addSecs(-3 * 24 * 3600));
  EXPECT_FALSE(model()->hasProgrammes());
  EXPECT_FALSE(screen.item(u"guideRows")->isVisible());
  EXPECT_FALSE(screen.item(u"guideSkeleton")->isVisible());
  EXPECT_EQ(offset(), maxOffset()) << "now lies days after this day's end";
  EXPECT_EQ(maxOffset(), 1440 * 2.4 - (390 - 76));
}

TEST_F(GuideGridScreenTest, ScrollsToNowOverFourHundredTwentyMilliseconds) {
  show();
  scrollTo(0);
  QMetaObject::invokeMethod(grid(), "scrollToNow", Q_ARG(QVariant, true));
  screen.advance(112ms);
  const double early = offset();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 5925);
  screen.advance(400ms);
  EXPECT_EQ(offset(), 5925);
  scrollTo(0);
  QMetaObject::invokeMethod(grid(), "scrollToNow", Q_ARG(QVariant, false));
  EXPECT_EQ(offset(), 5925) << "at once";
}

TEST_F(GuideGridScreenTest, MakesOnlyTheRowsAndBlocksInView) {
  show();
  QQuickItem* list = screen.item(u"guideRows");
  const auto checkInView = [&](const char* when) {
    const std::vector<QQuickItem*> rows = shownItems(screen, u"guideRow");
    EXPECT_GE(rows.size(), 12u) << when;
    EXPECT_LE(double(rows.size()), std::ceil(list->height() / 60) + 1) << when;
    for (QQuickItem* row : rows) {
      EXPECT_TRUE(overlaps(row, list)) << when;
    }
    const std::vector<QQuickItem*> blocks = shownItems(screen, u"guideBlock");
    EXPECT_LE(blocks.size(), rows.size() * 9) << when << ": 1,070 pixels reach into 9 half hours";
    for (QQuickItem* block : blocks) {
      const QRectF box = block->mapRectToScene(QRectF(0, 0, block->width(), block->height()));
      EXPECT_GT(box.right(), metrics().channelWidth) << when;
      EXPECT_LT(box.left(), 1280) << when;
    }
    EXPECT_LT(screen.findAll(u"guideRow").size(), 30u) << when << ": rows kept for reuse too";
  };
  checkInView("at first");
  screen.flick(list, QPointF(0, -900));
  screen.advance(2s);
  checkInView("scrolled down");
  scrollTo(2000);
  checkInView("scrolled sideways");
}

TEST_F(GuideGridScreenTest, ADragMovesEveryRowAndTheRulerTogetherAndGlidesOn) {
  show();
  scrollTo(3000);
  QQuickItem* list = screen.item(u"guideRows");
  screen.drag(list, QPointF(-300, 0), 1s);
  EXPECT_NEAR(offset(), 3300, 1) << "the strip follows the pointer";
  screen.advance(16ms);
  EXPECT_EQ(screen.item(u"guideRuler")->property("contentX").toDouble(), offset());
  for (QQuickItem* strip : shownItems(screen, u"guideRowStrip")) {
    EXPECT_EQ(strip->x(), metrics().channelWidth - offset());
  }
  EXPECT_EQ(list->property("contentY").toDouble(), 0) << "a sideways drag leaves the rows";
  screen.advance(3s);

  const double before = offset();
  screen.drag(list, QPointF(200, 0), 500ms);
  EXPECT_NEAR(offset(), before - 200, 1);
  screen.advance(3s);

  const double flicked = offset();
  screen.flick(list, QPointF(-240, 0));
  const double released = offset();
  EXPECT_NEAR(released, flicked + 240, 1);
  screen.advance(600ms);
  EXPECT_GT(offset(), released + 100) << "it glides on with the release's speed";
  screen.advance(5s);

  const double sideways = offset();
  screen.drag(list, QPointF(0, -200), 500ms);
  screen.advance(3s);
  EXPECT_EQ(offset(), sideways) << "a vertical drag scrolls the rows only";
  EXPECT_GT(list->property("contentY").toDouble(), 100);
}

// Over the rows a sideways wheel, or Shift with the wheel, moves the time half an hour a notch
// (150 pixels wide) within the strip; a plain wheel scrolls the channels and leaves the time.
TEST_F(GuideGridScreenTest, TheWheelOverTheRowsMovesTheTimeSidewaysAndTheChannelsUpAndDown) {
  show();
  scrollTo(3000);
  QQuickItem* list = screen.item(u"guideRows");
  struct Turn {
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    double offset;
  };
  const Turn turns[] = {
      {{-120, 0}, Qt::NoModifier, 3150},    {{240, 0}, Qt::NoModifier, 2850},
      {{0, -120}, Qt::ShiftModifier, 3000}, {{0, 240}, Qt::ShiftModifier, 2700},
      {{0, 4800}, Qt::ShiftModifier, 0},    {{-120 * 400, 0}, Qt::NoModifier, maxOffset()},
  };
  for (const Turn& turn : turns) {
    screen.wheel(list, turn.angle, turn.modifiers);
    screen.advance(16ms);
    EXPECT_EQ(offset(), turn.offset) << turn.angle.x() << ", " << turn.angle.y();
    EXPECT_EQ(list->property("contentY").toDouble(), 0) << "the channels stay";
  }
  screen.wheel(list);
  screen.advance(1s);
  EXPECT_EQ(offset(), maxOffset()) << "a plain wheel leaves the time";
  EXPECT_GT(list->property("contentY").toDouble(), 0) << "and scrolls the channels";
}

// A block that takes the keyboard's focus comes into view: one cut by the strip's right edge
// moves the strip until it shows whole, one cut at the strip's left edge shows from its start,
// and one in the row cut at the list's bottom scrolls the rows up.
TEST_F(GuideGridScreenTest, ABlockFocusedByKeyboardIsScrolledIntoView) {
  show();
  scrollTo(1000);
  QQuickItem* list = screen.item(u"guideRows");
  const double shownWidth = screen.item(u"guideRuler")->width();
  const auto blockAt = [&](const QString& label) -> QQuickItem* {
    for (QQuickItem* block : shownItems(screen, u"guideBlock")) {
      if (block->property("label").toString().startsWith(label)) {
        return block;
      }
    }
    return nullptr;
  };
  // The half hours of the day are 150 pixels apart, each block 144 wide from 3 past its start.
  QQuickItem* cutAtRight = blockAt(u"c0 at 06:30"_s);
  ASSERT_NE(cutAtRight, nullptr);
  ASSERT_GT(13 * 150 + 3 + 144, 1000 + shownWidth) << "the block reaches past the right edge";
  cutAtRight->forceActiveFocus(Qt::TabFocusReason);
  screen.advance(16ms);
  EXPECT_EQ(offset(), 13 * 150 + 3 + 144 + 3 - shownWidth);

  QQuickItem* cutAtLeft = blockAt(u"c0 at 03:00"_s);
  ASSERT_NE(cutAtLeft, nullptr);
  cutAtLeft->forceActiveFocus(Qt::TabFocusReason);
  screen.advance(16ms);
  EXPECT_EQ(offset(), 6 * 150);

  const double listBottom = list->mapToScene(QPointF(0, list->height())).y();
  QQuickItem* lowest = nullptr;
  for (QQuickItem* row : shownItems(screen, u"guideRow")) {
    if (row->mapToScene(QPointF(0, row->height())).y() > listBottom &&
        row->mapToScene(QPointF()).y() < listBottom) {
      lowest = row;
    }
  }
  ASSERT_NE(lowest, nullptr) << "a row is cut at the bottom";
  const int index = lowest->property("index").toInt();
  QQuickItem* cutAtBottom = blockAt(u"c%1 at 04:00"_s.arg(index));
  ASSERT_NE(cutAtBottom, nullptr);
  cutAtBottom->forceActiveFocus(Qt::TabFocusReason);
  screen.advance(16ms);
  EXPECT_EQ(offset(), 6 * 150) << "the block lies in view sideways";
  EXPECT_GT(list->property("contentY").toDouble(), 0);
  EXPECT_LE(lowest->mapToScene(QPointF(0, lowest->height())).y(), listBottom);
  EXPECT_TRUE(cutAtBottom->hasActiveFocus());
}

// The arrow keys move the keyboard's focus to the block before or after the focused one, or to
// the block at its time in the row above or below, bringing that block into view.
TEST_F(GuideGridScreenTest, ArrowKeysMoveTheFocusBetweenBlocksAndBringThemIntoView) {
  show();
  scrollTo(1000);
  QQuickItem* list = screen.item(u"guideRows");
  const auto focusedLabel = [&] {
    QQuickItem* focused = screen.focusedItem();
    return focused ? focused->property("label").toString() : QString();
  };
  QQuickItem* first = nullptr;
  for (QQuickItem* block : shownItems(screen, u"guideBlock")) {
    if (block->property("label").toString().startsWith(u"c0 at 05:30"_s)) {
      first = block;
    }
  }
  ASSERT_NE(first, nullptr);
  first->forceActiveFocus(Qt::TabFocusReason);
  screen.advance(16ms);

  struct Step {
    Qt::Key key;
    int times;
    QString focused;
    double offset;
  };
  const double shownWidth = screen.item(u"guideRuler")->width();
  const Step steps[] = {
      {Qt::Key_Right, 1, u"c0 at 06:00"_s, 1000},
      {Qt::Key_Right, 1, u"c0 at 06:30"_s, 13 * 150 + 150 - shownWidth},
      {Qt::Key_Down, 1, u"c1 at 06:30"_s, 13 * 150 + 150 - shownWidth},
      {Qt::Key_Left, 7, u"c1 at 03:00"_s, 6 * 150},
      {Qt::Key_Up, 2, u"c0 at 03:00"_s, 6 * 150},
  };
  for (const Step& step : steps) {
    for (int time = 0; time < step.times; ++time) {
      screen.pressKey(step.key);
      screen.advance(16ms);
    }
    EXPECT_TRUE(focusedLabel().startsWith(step.focused)) << focusedLabel().toStdString();
    EXPECT_EQ(offset(), step.offset) << step.focused.toStdString();
  }
  EXPECT_EQ(list->property("contentY").toDouble(), 0);
  for (int time = 0; time < 14; ++time) {
    screen.pressKey(Qt::Key_Down);
    screen.advance(16ms);
  }
  EXPECT_TRUE(focusedLabel().startsWith(u"c14 at 03:00"_s)) << focusedLabel().toStdString();
  EXPECT_GT(list->property("contentY").toDouble(), 0) << "the rows scroll up to show it";
}

TEST_F(GuideGridScreenTest, TheNowLineStandsAtTheTimeLessTheScroll) {
  show();
  QQuickItem* line = screen.item(u"guideNowLine");
  const auto expectedX = [&] { return 1260 * 5.0 + metrics().channelWidth - offset(); };
  ASSERT_TRUE(line->isVisible());
  EXPECT_EQ(line->x() + 1, expectedX());
  EXPECT_EQ(screen.item(u"guideNowPill")->x(), expectedX() - 22);
  EXPECT_EQ(screen.item(u"guideNowPill")->y(), 9);
  EXPECT_EQ(screen.item(u"guideNowTime")->property("text").toString(), u"21:00"_s);
  EXPECT_EQ(line->height(), grid()->height());

  scrollTo(6000);
  EXPECT_EQ(line->x() + 1, expectedX());
  scrollTo(0);
  EXPECT_FALSE(line->isVisible()) << "now lies past the grid's right edge";
  screen.root()->setProperty("bottomInset", 80);
  scrollTo(6200 - 400);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->height(), grid()->height() - 80);

  screen.root()->setProperty("day", day().addSecs(24 * 3600));
  settle();
  EXPECT_FALSE(line->isVisible()) << "only on today";
}

TEST_F(GuideGridScreenTest, TheRulerShowsNoTimeThatThePillOrTheChannelColumnWouldCut) {
  show();
  const auto labelOf = [&](const QString& time) {
    for (QQuickItem* label : screen.findAll(u"guideRulerLabel")) {
      if (label->property("text").toString() == time) {
        return label;
      }
    }
    throw std::runtime_error("no time " + time.toStdString());
  };
  const auto box = [](const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  };
  EXPECT_FALSE(labelOf(u"21:00"_s)->isVisible()) << "the pill would leave a piece of it";
  EXPECT_TRUE(labelOf(u"20:30"_s)->isVisible());
  EXPECT_TRUE(labelOf(u"21:30"_s)->isVisible());
  const QRectF pill = box(screen.item(u"guideNowPill"));
  for (QQuickItem* label : screen.findAll(u"guideRulerLabel")) {
    if (label->isVisible()) {
      EXPECT_FALSE(box(label).intersects(pill)) << label->property("text").toString().toStdString();
    }
  }

  // The label of 05:00 begins 9 pixels right of its tick, at 1,509 on the strip.
  scrollTo(1509);
  EXPECT_TRUE(labelOf(u"05:00"_s)->isVisible()) << "whole at the column's edge";
  scrollTo(1512);
  EXPECT_FALSE(labelOf(u"05:00"_s)->isVisible()) << "the column would cut it";
  EXPECT_TRUE(labelOf(u"05:30"_s)->isVisible());
  EXPECT_TRUE(labelOf(u"21:00"_s)->isVisible()) << "the now line is out of view";
}

TEST_F(GuideGridScreenTest, ATappedBlockIsSelectedAndHandedOn) {
  show();
  QSignalSpy opened(grid(), SIGNAL(programmeOpened(QVariant)));
  std::vector<QQuickItem*> blocks = shownItems(screen, u"guideBlock");
  const auto target = std::find_if(blocks.begin(), blocks.end(), [](QQuickItem* block) {
    return block->property("label").toString().startsWith(u"c1 at 21:30"_s);
  });
  ASSERT_NE(target, blocks.end());
  screen.click(*target);
  ASSERT_EQ(opened.size(), 1);
  const auto programme = opened.first().first().value<GuideProgramme>();
  EXPECT_EQ(programme.channelId(), u"c1"_s);
  EXPECT_EQ(programme.title(), u"c1 at 21:30"_s);
  EXPECT_EQ(model()->selectedChannelId(), u"c1.tv"_s);
  EXPECT_EQ(model()->selectedStart(), programme.start());
  screen.advance(16ms);
  EXPECT_EQ((*target)->property("look").value<GuideBlockLook>().borderWidth, 2);
  const std::vector<QQuickItem*> glows = shownItems(screen, u"guideBlockGlow");
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(glows.front()->x(), (*target)->x());
}

TEST_F(GuideGridScreenTest, LaysOutLeftToRightInArabic) {
  screen.setLanguage(ScreenLanguage::arabic);
  show();
  const std::vector<QQuickItem*> cells = shownItems(screen, u"guideChannelCell");
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.front()->mapToScene(QPointF()).x(), 0);
  EXPECT_EQ(screen.item(u"guideRuler")->mapToScene(QPointF()).x(), metrics().channelWidth);
  EXPECT_EQ(screen.item(u"guideDayLabel")->property("text").toString(), u"الأحد 1 مارس"_s);
  const std::vector<QQuickItem*> ticks = screen.findAll(u"guideRulerTick");
  ASSERT_EQ(ticks.size(), 48u);
  EXPECT_LT(ticks[20]->x(), ticks[21]->x()) << "times run left to right";
}

}  // namespace
}  // namespace zelvo::testing
