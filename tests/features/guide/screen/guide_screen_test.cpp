/*
 * Drives the guide screen on a test stage and checks what it shows against the two C++ models
 * behind it. Most tests call load(), which fills the database around the stage's clock, opens the
 * screen and waits for the grid; they then click, drag or resize, let time pass and read items
 * back by name. The screen model holds the day, the categories and the selected programme, and the
 * grid model is expected to follow it. Data and screen share one clock, so a test that needs
 * another moment sets it before load().
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDate>
#include <QDateTime>
#include <QQuickItem>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <chrono>
#include <vector>

#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/grid/guide_grid_model.h"
#include "features/guide/screen/guide_screen_view_model.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/screen_test.h"
#include "support/screens/guide_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// Long enough for a sheet to come up or go away (420 ms) and for the last frames to be drawn.
constexpr std::chrono::milliseconds kSettle = 600ms;

// The guide screen over the lineup of a real database, with days of programmes around the stage's
// start (Sunday 1 March 2026, 20:00 UTC: 21:00 in the time zone of these tests).
class GuideScreenTest : public ScreenTest {
 protected:
  // Initialised with the fixture, after the base class has made `screen`, so the scene is prepared
  // before a test body adds accounts to it.
  GuideScene& scene = GuideScene::prepare(screen);

  // Fills the database first and opens the screen last, so the first programmes the grid asks for
  // are already stored.
  void load(QSize size = kExpandedWindow, ScreenLanguage language = ScreenLanguage::english) {
    account = scene.addAccount(u"Living Room"_s);
    scene.addLineup(account);
    // Read here and not at construction: a test that moves the clock before load() gets its
    // programmes around the new time, from three days before to seven days after.
    const QDateTime now = screen.time().clock().now();
    scene.writeGuide(account, now.addDays(-3), now.addDays(7));
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"GuideScreen"_s), {}, size);
    settleGrid();
  }

  // Lets the day's programmes arrive and the screen draw them.
  void settleGrid() {
    // A failed ASSERT leaves only this function, not the test that called it; the test goes on
    // with its own checks.
    ASSERT_TRUE(waitUntil([this] { return !grid().loading(); }));
    screen.advance(kSettle);
  }

  // Needs a loaded screen, as it reads through the root item and dereferences the result
  // unchecked; grid() below has the same precondition.
  GuideScreenViewModel& model() const {
    return *screen.root()->property("model").value<GuideScreenViewModel*>();
  }
  GuideGridModel& grid() const { return *screen.root()->findChild<GuideGridModel*>(); }

  QString text(QStringView name) const { return screen.item(name)->property("text").toString(); }
  QString label(QQuickItem* item) const { return item->property("label").toString(); }

  // The labels of the items named `prefix` 0, 1, ….
  QStringList labelsOf(const QString& prefix, int count) const {
    QStringList labels;
    for (int index = 0; index < count; ++index) {
      labels.append(label(screen.item(QString(prefix + QString::number(index)))));
    }
    return labels;
  }

  // The shown block of the programme with that title and local time range ("21:30–22:30").
  QQuickItem* block(const QString& title, const QString& range) const {
    // The screen wraps the range in a left-to-right isolate (U+2066 to U+2069), which keeps the
    // times in order within right-to-left text. The comparison is exact, so the two invisible
    // characters have to be added here.
    const QString shownRange = u"\u2066"_s + range + u"\u2069"_s;
    // Hidden blocks can be among those found, so visibility is checked too. The title is matched
    // by its end, which lets something stand before it, while the range tells two showings of one
    // title apart.
    for (QQuickItem* item : screen.findAll(u"guideBlock")) {
      if (item->isVisible() && item->property("title").toString().endsWith(title) &&
          item->property("range").toString() == shownRange) {
        return item;
      }
    }
    // Throwing ends the test with the title and range in its message, where a null result would
    // only fail later, inside the click.
    throw std::runtime_error("no block shows " + title.toStdString() + " at " +
                             range.toStdString());
  }

  // The first moment of a day of 2026 in local time, the form in which both models are expected to
  // hold their day.
  QDateTime midnight(int month, int day) const { return QDate(2026, month, day).startOfDay(); }

  Account account;
};

TEST_F(GuideScreenTest, TheWideHeaderOffersFiveDaysAndShowsTheOneTapped) {
  load();
  EXPECT_EQ(text(u"guideTitle"), u"TV Guide"_s);
  // The chips start one day back, so chip 1 is today, Sunday 1 March, and chip 3 is Tuesday 3
  // March. Days without a relative name get a short weekday and number.
  EXPECT_EQ(labelsOf(u"dayChip_"_s, 5),
            (QStringList{u"Yesterday"_s, u"Today"_s, u"Tomorrow"_s, u"Tue 3"_s, u"Wed 4"_s}));
  EXPECT_TRUE(screen.item(u"dayChip_1")->property("selected").toBool());
  EXPECT_EQ(model().day(), midnight(3, 1));
  EXPECT_EQ(grid().day(), midnight(3, 1));

  screen.click(u"dayChip_3");
  // No time passes between the click and these two checks, so the day has to reach both models
  // within the click itself. Only the chips' look is given time to settle.
  EXPECT_EQ(model().day(), midnight(3, 3));
  EXPECT_EQ(grid().day(), midnight(3, 3)) << "the grid shows the day tapped";
  screen.advance(kSettle);
  EXPECT_TRUE(screen.item(u"dayChip_3")->property("selected").toBool());
  EXPECT_FALSE(screen.item(u"dayChip_1")->property("selected").toBool());
  EXPECT_EQ(screen.find(u"dayStrip")->isVisible(), false);
  EXPECT_EQ(screen.find(u"dateButton")->isVisible(), false);
}

TEST_F(GuideScreenTest, TheNarrowStripAndTheDateSheetPickDays) {
  load(kCompactWindow);
  std::vector<QString> numbers;
  QStringList cards;
  // The strip starts two days back: card 0 is Friday 27 February, card 2 is today and card 6 is
  // Thursday 5 March. The numbers run over the end of the month, from 28 to 1.
  for (int index = 0; index < 7; ++index) {
    QQuickItem* card = screen.item(QString(u"dayCard_"_s + QString::number(index)));
    cards.append(card->property("modelData").value<GuideDay>().label);
    numbers.push_back(card->property("modelData").value<GuideDay>().number);
    EXPECT_EQ(card->width(), 52);
    EXPECT_EQ(card->height(), 58);
  }
  EXPECT_EQ(cards,
            (QStringList{u"FRI"_s, u"SAT"_s, u"Today"_s, u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s}));
  EXPECT_EQ(numbers,
            (std::vector<QString>{u"27"_s, u"28"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
  EXPECT_FALSE(screen.item(u"dayChips")->isVisible());

  screen.click(u"dayCard_1");
  EXPECT_EQ(model().day(), midnight(2, 28));

  // The date sheet: two days back to six ahead, the day shown marked.
  screen.click(u"dateButton");
  screen.advance(kSettle);
  EXPECT_EQ(text(u"sheetTitle"), u"Pick date"_s);
  // The sheet starts on the same day as the strip but runs two days further, so option 8 is
  // Saturday 7 March, six days ahead. The lookup of option 9 shows that the list ends there.
  EXPECT_EQ(labelsOf(u"dateOption_"_s, 9),
            (QStringList{u"Friday 27 Feb"_s, u"Yesterday"_s, u"Today"_s, u"Tomorrow"_s,
                         u"Tuesday 3 Mar"_s, u"Wednesday 4 Mar"_s, u"Thursday 5 Mar"_s,
                         u"Friday 6 Mar"_s, u"Saturday 7 Mar"_s}));
  EXPECT_EQ(screen.find(u"dateOption_9"), nullptr);
  // The mark is on option 1 because card 1, 28 February, was tapped above; both lists count from
  // 27 February.
  EXPECT_TRUE(screen.item(u"dateOption_1")->property("selected").toBool());
  screen.click(u"dateOption_8");
  screen.advance(kSettle);
  EXPECT_EQ(model().day(), midnight(3, 7));
  // The strip ends on 5 March, so with 7 March chosen each of its seven cards has to be unmarked,
  // today's included.
  for (int index = 0; index < 7; ++index) {
    EXPECT_FALSE(
        screen.item(QString(u"dayCard_"_s + QString::number(index)))->property("selected").toBool())
        << "a day beyond the strip marks no card";
  }

  // Dismissed, the sheet changes nothing.
  screen.click(u"dateButton");
  screen.advance(kSettle);
  screen.pressKey(Qt::Key_Escape);
  screen.advance(kSettle);
  EXPECT_EQ(screen.find(u"sheetFrame"), nullptr);
  EXPECT_EQ(model().day(), midnight(3, 7));
}

TEST_F(GuideScreenTest, DaysAcrossAClockChangeEachBeginAtTheirMidnight) {
  // Saturday 28 March 2026, 12:00 UTC: the clocks go forward in the night to Sunday.
  screen.time().clock().set(QDateTime(QDate(2026, 3, 28), QTime(12, 0), QTimeZone::utc()));
  load(kCompactWindow);
  const QList<int> days{26, 27, 28, 29, 30, 31};
  for (int index = 0; index < days.size(); ++index) {
    screen.click(QString(u"dayCard_"_s + QString::number(index)));
    EXPECT_EQ(model().day(), midnight(3, days[index])) << index;
    // Catches days counted in steps of 24 hours: midnight of the 29th plus 24 hours is 01:00 on
    // the 30th, since that Sunday has only 23 hours.
    EXPECT_EQ(grid().day().time(), QTime(0, 0)) << index;
  }
  // Guards the test itself: in a time zone without this clock change the days would be of equal
  // length and the loop above would prove nothing.
  EXPECT_EQ(midnight(3, 29).secsTo(midnight(3, 30)), 23 * 3600) << "a short day among them";
}

TEST_F(GuideScreenTest, TheCategorySheetWorksOnACopyThatOnlyDoneHandsBack) {
  load();
  QQuickItem* chip = screen.item(u"categoryChip");
  EXPECT_EQ(label(chip), u"All categories"_s);
  EXPECT_FALSE(chip->property("selected").toBool());

  screen.click(chip);
  screen.advance(kSettle);
  EXPECT_EQ(text(u"sheetTitle"), u"Filter categories"_s);
  EXPECT_TRUE(screen.item(u"allCategoriesOption")->property("selected").toBool());
  // Three categories go in and music comes out again, which leaves kids and news in the sheet's
  // copy. The model's list stays empty until Done is clicked.
  screen.click(u"categoryOption_kids");
  screen.click(u"categoryOption_music");
  screen.click(u"categoryOption_news");
  screen.click(u"categoryOption_music");  // and out again
  EXPECT_FALSE(screen.item(u"allCategoriesOption")->property("selected").toBool());
  EXPECT_TRUE(model().categoryIds().isEmpty()) << "nothing changes before Done";
  screen.click(u"categoryDone");
  screen.advance(kSettle);
  EXPECT_EQ(model().categoryIds(), (QStringList{u"kids"_s, u"news"_s}));
  EXPECT_EQ(grid().filterText(), u"kids,news"_s);
  // News comes before Kids in the categories' order.
  EXPECT_EQ(label(chip), u"News +1"_s);
  // The new filter makes the grid load again, so the rows are read only after it has settled.
  settleGrid();
  std::vector<QString> rows;
  for (QQuickItem* row : screen.findAll(u"guideChannelName")) {
    // Row items can exist without being shown; counting those would add names that are not on the
    // screen.
    if (row->isVisible()) {
      rows.push_back(row->property("text").toString());
    }
  }
  EXPECT_EQ(rows, (std::vector<QString>{u"News One HD"_s, u"الأخبار العربية"_s, u"Kids Planet"_s}));

  // "All categories" empties the copy; a dismissed sheet keeps the filter.
  screen.click(chip);
  screen.advance(kSettle);
  // The sheet opened again starts from the model's filter, not from an empty copy.
  EXPECT_TRUE(screen.item(u"categoryOption_kids")->property("selected").toBool());
  screen.click(u"allCategoriesOption");
  EXPECT_TRUE(screen.item(u"allCategoriesOption")->property("selected").toBool());
  EXPECT_FALSE(screen.item(u"categoryOption_kids")->property("selected").toBool());
  // Escape drops the emptied copy, so kids and news are still the filter afterwards.
  screen.pressKey(Qt::Key_Escape);
  screen.advance(kSettle);
  EXPECT_EQ(model().categoryIds(), (QStringList{u"kids"_s, u"news"_s}));

  // Done with an empty copy clears the filter.
  screen.click(chip);
  screen.advance(kSettle);
  // An empty copy stands for every category, so Done hands back an empty list and the chip returns
  // to its first label.
  screen.click(u"allCategoriesOption");
  screen.click(u"categoryDone");
  screen.advance(kSettle);
  EXPECT_TRUE(model().categoryIds().isEmpty());
  EXPECT_EQ(label(chip), u"All categories"_s);
}

TEST_F(GuideScreenTest, AFilterThatKeepsNoChannelSaysSoAndOffersEveryCategory) {
  load();
  EXPECT_FALSE(grid().filterKeepsNoChannel());
  EXPECT_FALSE(screen.item(u"emptyGuide")->isVisible());

  // Set on the model directly, without the sheet: a category no channel of the lineup belongs to
  // brings up the empty state.
  model().setCategoryIds({u"weather"_s});
  settleGrid();
  EXPECT_TRUE(grid().filterKeepsNoChannel());
  EXPECT_TRUE(screen.item(u"emptyGuide")->isVisible());
  EXPECT_EQ(text(u"stateTitle"), u"No channels here"_s);
  EXPECT_EQ(text(u"stateBody"), u"This category has no channels in your playlist."_s);
  EXPECT_FALSE(screen.item(u"refreshGuideButton")->isVisible()) << "no guide would help";
  QQuickItem* all = screen.item(u"allCategoriesButton");
  EXPECT_EQ(label(all), u"All categories"_s);
  EXPECT_LE(all->width(), 420) << "the state's button keeps to the state's width";

  // Two categories that keep no channel change the wording from "This category" to "These
  // categories"; the state itself stays up.
  model().setCategoryIds({u"weather"_s, u"radio"_s});
  settleGrid();
  EXPECT_EQ(text(u"stateBody"), u"These categories have no channels in your playlist."_s);

  // The button clears the filter on the model, after which the rows take the place of the empty
  // state again.
  screen.click(all);
  settleGrid();
  EXPECT_TRUE(model().categoryIds().isEmpty());
  EXPECT_FALSE(grid().filterKeepsNoChannel());
  EXPECT_FALSE(screen.item(u"emptyGuide")->isVisible());
  EXPECT_TRUE(screen.item(u"guideRows")->isVisible());
}

TEST_F(GuideScreenTest, TheNarrowFilterButtonTakesTheAccentWhileAFilterIsSet) {
  load(kCompactWindow);
  QQuickItem* filter = screen.item(u"filterButton");
  EXPECT_EQ(attached(filter, u"Accessible.name"_s).toString(), u"Filter categories"_s);
  // Without a filter the property holds no colour at all, which reads as an invalid QVariant,
  // rather than a default colour.
  EXPECT_FALSE(filter->property("iconColor").isValid());
  model().setCategoryIds({u"sport"_s});
  EXPECT_EQ(filter->property("iconColor").value<QColor>(), QColor(0xFF, 0x7A, 0x3D));
  EXPECT_EQ(attached(screen.item(u"dateButton"), u"Accessible.name"_s).toString(), u"Pick date"_s);
}

TEST_F(GuideScreenTest, NowOnAnotherDayGoesToTodayAndJumpsOnTodayItGlides) {
  load();
  QQuickItem* gridView = screen.item(u"guideGrid");
  const auto offset = [gridView] { return gridView->property("offset").toDouble(); };
  // 21:00 local, 75 minutes of lead at 5 pixels a minute.
  const double atNow = (21 * 60 - 75) * 5.0;
  EXPECT_DOUBLE_EQ(offset(), atNow) << "the first programmes jump to now";

  screen.click(u"dayChip_2");
  settleGrid();
  EXPECT_DOUBLE_EQ(offset(), atNow) << "another day keeps the offset";
  // Dragging to the right brings earlier hours into view, so the offset falls. The two seconds
  // after it let the movement run out before the offset is read.
  screen.drag(u"guideRows", QPointF(600, 0), 200ms);
  screen.advance(2s);
  // Makes sure the view is well away from now; otherwise the checks after the click would pass
  // without any movement.
  ASSERT_LT(offset(), atNow - 500);

  screen.click(u"nowButton");
  EXPECT_EQ(model().day(), midnight(3, 1));
  // Three frames are far too few for the glide measured below, which is still under way after 200
  // ms, so arriving by then means a jump.
  screen.advance(3 * kFrame);
  EXPECT_DOUBLE_EQ(offset(), atNow) << "a jump, not a glide";

  screen.drag(u"guideRows", QPointF(600, 0), 200ms);
  screen.advance(2s);
  // The grid is on today by now, so the same button is expected to glide: after 200 ms it lies
  // strictly between `away` and `atNow`, and after 500 ms it stands exactly on `atNow`.
  const double away = offset();
  screen.click(u"nowButton");
  screen.advance(200ms);
  EXPECT_GT(offset(), away);
  EXPECT_LT(offset(), atNow) << "half way through the glide";
  screen.advance(300ms);
  EXPECT_DOUBLE_EQ(offset(), atNow);
}

// One programme and what the panel should show for it at 21:00. `name` becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct PanelCase {
  const char* name;
  QString title;
  QString range;
  bool onAir;
  // Whether the Watch button is enabled. It is not simply `onAir`: a programme that has ended can
  // be watched too, and only the one still to come cannot.
  bool watch;
  // The channel name, the time range and, only for a programme on air, the minutes left: at 21:00
  // one that ends at 21:30 has 30. The name and the range each stand in their own direction
  // isolate.
  QString line;
};

class GuideDetailsPanelTest : public GuideScreenTest,
                              public ::testing::WithParamInterface<PanelCase> {};

TEST_P(GuideDetailsPanelTest, ShowsTheProgrammeAsItStandsNow) {
  const PanelCase& example = GetParam();
  // The accessibility flag belongs to the whole process, so it is turned off again at the end of
  // the test.
  QAccessible::setActive(true);
  load();
  EXPECT_FALSE(screen.item(u"detailsPanel")->isVisible());

  screen.click(block(example.title, example.range));
  screen.advance(kSettle);
  QQuickItem* panel = screen.item(u"detailsPanel");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->width(), 380);
  // The gap to the window's right edge, and below it the one to the bottom edge: the panel floats
  // 20 pixels inside the corner.
  EXPECT_EQ(screen.root()->width() - (panel->x() + panel->width()), 20);
  EXPECT_EQ(screen.root()->height() - (panel->y() + panel->height()), 20);
  EXPECT_EQ(text(u"detailsTitle"), example.title);
  EXPECT_EQ(text(u"detailsLine"), example.line);
  EXPECT_EQ(screen.item(u"detailsOnNow")->isVisible(), example.onAir);
  EXPECT_EQ(screen.item(u"detailsThumb")->findChild<QQuickItem*>(u"thumbProgress"_s)->isVisible(),
            example.onAir);
  QQuickItem* watch = screen.item(u"detailsWatch");
  EXPECT_EQ(watch->property("label").toString(), u"Watch"_s);
  EXPECT_EQ(watch->isEnabled(), example.watch);
  EXPECT_EQ(attached(screen.item(u"detailsClose"), u"Accessible.name"_s).toString(), u"Dismiss"_s);
  // The grid marks by the channel's guide id, such as "news1.tv", while the route below uses its
  // channel id. The two ids are not interchangeable.
  EXPECT_EQ(grid().selectedChannelId(), model().selection().guideId()) << "the block is marked";

  if (example.watch) {
    // Only the guide screen is loaded here, so the click changes the router's location while the
    // panel stays up and can still be closed below.
    screen.click(watch);
    EXPECT_EQ(screen.providers().get(appRouterProvider).location(),
              u"/play/live/"_s + model().selection().channelId());
  }
  screen.click(u"detailsClose");
  screen.advance(kSettle);
  EXPECT_FALSE(screen.item(u"detailsPanel")->isVisible());
  // Closing has to clear the selection in the screen model and the mark in the grid, not just hide
  // the panel.
  EXPECT_FALSE(model().hasSelection());
  EXPECT_TRUE(grid().selectedChannelId().isEmpty());
  QAccessible::setActive(false);
}

// At 21:00 local time; the programmes' times are local too.
INSTANTIATE_TEST_SUITE_P(
    States, GuideDetailsPanelTest,
    ::testing::Values(
        PanelCase{"OnAir", u"Morning Briefing"_s, u"20:00–21:30"_s, true, true,
                  u"\u2068News One HD\u2069 · \u206620:00–21:30\u2069 · 30 min left"_s},
        PanelCase{"Upcoming", u"World Today"_s, u"21:30–22:30"_s, false, false,
                  u"\u2068News One HD\u2069 · \u206621:30–22:30\u2069"_s},
        PanelCase{"Ended", u"Bubble Street"_s, u"20:15–20:40"_s, false, true,
                  u"\u2068Kids Planet\u2069 · \u206620:15–20:40\u2069"_s}),
    [](const ::testing::TestParamInfo<PanelCase>& example) { return example.param.name; });

TEST_F(GuideScreenTest, AProgrammeThatBeginsWhileOpenTurnsOnAirAtTheNextTick) {
  // 20:29:50 UTC, 21:29:50 local: World Today begins in ten seconds.
  screen.time().clock().set(QDateTime(QDate(2026, 3, 1), QTime(20, 29, 50), QTimeZone::utc()));
  load();
  screen.click(block(u"World Today"_s, u"21:30–22:30"_s));
  screen.advance(kSettle);
  EXPECT_FALSE(screen.item(u"detailsOnNow")->isVisible());
  EXPECT_FALSE(screen.item(u"detailsWatch")->isEnabled());

  // Takes the clock past 21:30 with the panel open and nothing clicked. A little under an hour is
  // left until 22:30, and the line counts full minutes only, hence 59.
  screen.time().advance(30s);
  screen.advance(kSettle);
  EXPECT_TRUE(screen.item(u"detailsOnNow")->isVisible());
  EXPECT_TRUE(screen.item(u"detailsWatch")->isEnabled());
  EXPECT_EQ(text(u"detailsLine"),
            u"\u2068News One HD\u2069 · \u206621:30–22:30\u2069 · 59 min left"_s);
}

TEST_F(GuideScreenTest, TheFavoriteButtonAddsWithASnackAndRemovesWithout) {
  QAccessible::setActive(true);
  load();
  SnackHost& snacks = screen.providers().get(snackHostProvider);
  screen.click(block(u"World Today"_s, u"21:30–22:30"_s));
  screen.advance(kSettle);
  QQuickItem* favorite = screen.item(u"detailsFavorite");
  EXPECT_EQ(attached(favorite, u"Accessible.name"_s).toString(), u"Add to favorites"_s);
  EXPECT_EQ(favorite->width(), 38);

  screen.click(favorite);
  // The snack and the button's new name are waited for separately, so the test does not depend on
  // which of them comes first.
  ASSERT_TRUE(waitUntil([&] { return snacks.current() != nullptr; }));
  EXPECT_EQ(snacks.current()->message(), u"Added to favorites"_s);
  ASSERT_TRUE(waitUntil([&] {
    return attached(favorite, u"Accessible.name"_s).toString() == u"Remove from favorites"_s;
  }));
  EXPECT_EQ(favorite->property("iconColor").value<QColor>(), QColor(0xFF, 0x7A, 0x3D));
  // Clears the first snack, so that one found at the end could only come from the removal.
  snacks.current()->dismiss();
  screen.advance(kSettle);

  screen.click(favorite);
  ASSERT_TRUE(waitUntil([&] {
    return attached(favorite, u"Accessible.name"_s).toString() == u"Add to favorites"_s;
  }));
  // Gives an unwanted snack time to appear; checked at once, its absence would prove little.
  screen.advance(kSettle);
  EXPECT_EQ(snacks.current(), nullptr);
  QAccessible::setActive(false);
}

TEST_F(GuideScreenTest, NarrowWindowsShowTheDetailsInASheetWhoseClosingClearsTheSelection) {
  load(kCompactWindow);
  screen.click(block(u"Morning Briefing"_s, u"20:00–21:30"_s));
  screen.advance(kSettle);
  EXPECT_FALSE(screen.item(u"detailsPanel")->isVisible());
  ASSERT_NE(screen.find(u"detailsSheetContent"), nullptr);
  EXPECT_EQ(text(u"detailsSheetTitle"), u"Morning Briefing"_s);
  // Unlike the panel's line, the sheet's leaves out the minutes left, although the programme is on
  // air; the live mark and the progress bar show that instead.
  EXPECT_EQ(text(u"detailsSheetLine"), u"\u2068News One HD\u2069 · \u206620:00–21:30\u2069"_s);
  EXPECT_EQ(text(u"detailsSheetText"), u"News"_s);
  EXPECT_TRUE(screen.item(u"detailsLive")->isVisible());
  EXPECT_TRUE(screen.item(u"detailsSheetProgress")->isVisible());
  // The mark of the wide panel is not there at all, not merely hidden. The Watch and favorite
  // buttons checked next carry the same names as the panel's, but have the sheet's label and size.
  EXPECT_EQ(screen.find(u"detailsOnNow"), nullptr);
  EXPECT_EQ(screen.item(u"detailsWatch")->property("label").toString(), u"Watch now"_s);
  EXPECT_EQ(screen.item(u"detailsFavorite")->width(), 44);
  EXPECT_EQ(screen.item(u"detailsSheetThumb")->width(), 112);
  EXPECT_EQ(grid().selectedChannelId(), u"news1.tv"_s);

  // Here Escape does change something: the selection lives only as long as its sheet, whereas the
  // date and category sheets leave the model as it was.
  screen.pressKey(Qt::Key_Escape);
  screen.advance(kSettle);
  EXPECT_EQ(screen.find(u"sheetFrame"), nullptr);
  EXPECT_FALSE(model().hasSelection());
  EXPECT_TRUE(grid().selectedChannelId().isEmpty()) << "the block is no longer marked";
}

TEST_F(GuideScreenTest, AnotherBlockReplacesThePanelsProgrammeAndNarrowingOnlyHidesIt) {
  load();
  screen.click(block(u"Morning Briefing"_s, u"20:00–21:30"_s));
  screen.advance(kSettle);
  ASSERT_TRUE(screen.item(u"detailsPanel")->isVisible());
  // Clicked with the panel still open: the new programme takes over without the first being
  // closed.
  screen.click(block(u"World Today"_s, u"21:30–22:30"_s));
  screen.advance(kSettle);
  EXPECT_EQ(text(u"detailsTitle"), u"World Today"_s);
  EXPECT_EQ(grid().selectedStart(), QDateTime(QDate(2026, 3, 1), QTime(21, 30)));

  screen.resize(kCompactWindow);
  screen.advance(kSettle);
  EXPECT_FALSE(screen.item(u"detailsPanel")->isVisible());
  // Narrowing hides the panel but does not open the details sheet in its place. The selection and
  // the grid's mark stay, which is how widening again brings World Today back.
  EXPECT_EQ(screen.find(u"sheetFrame"), nullptr);
  EXPECT_TRUE(model().hasSelection());
  EXPECT_EQ(grid().selectedChannelId(), u"news1.tv"_s);

  screen.resize(kExpandedWindow);
  screen.advance(kSettle);
  EXPECT_TRUE(screen.item(u"detailsPanel")->isVisible());
  EXPECT_EQ(text(u"detailsTitle"), u"World Today"_s);
}

TEST_F(GuideScreenTest, TheShellShowsTheGuideOnItsGuideBranch) {
  const Account active = scene.addAccount(u"Living Room"_s);
  scene.addLineup(active);
  // The route is set before the app is loaded, so the shell comes up on the guide. load() is not
  // used, and no programmes are written, because only the screen's place in the shell is checked.
  screen.providers().get(appRouterProvider).go(u"/guide"_s);
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kExpandedWindow);
  screen.advance(kSettle);
  QQuickItem* guideScreen = screen.item(u"guideScreen");
  EXPECT_TRUE(guideScreen->isVisible());
  EXPECT_EQ(guideScreen->parentItem()->objectName(), u"branch_2"_s);
}

}  // namespace
}  // namespace zelvo::testing
