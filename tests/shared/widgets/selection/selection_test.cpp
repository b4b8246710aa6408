/*
 * Operates the selection controls of one probe screen with clicks, keys, hovering and long
 * presses, and checks what they report and how they look. The screen's root collects the reports
 * in lists and counters that keep growing during a test, so expectations cover everything since
 * the load. Each test loads the screen itself, because the language has to be set first; the
 * direction tests do so once in English and once in Arabic. Animated positions, scales and colours
 * are read after an advance long enough to settle them, or on purpose halfway.
 */
#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <chrono>

#include "shared/widgets/interaction.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kSelection = testsFileUrl(u"shared/widgets/selection/SelectionProbe.qml");

class SelectionTest : public ScreenTest {
 protected:
  // The language is set before the load so that the screen is built with its final texts and
  // direction.
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kSelection));
  }

  // Returns the whole history in order of arrival; a property that does not exist reads as an
  // empty list.
  QVariantList reports(const char* property) const {
    return screen.root()->property(property).toList();
  }

  // The result is a snapshot, so it has to be fetched again after each event.
  ZvInteraction interaction(QStringView name) const {
    return screen.item(name)->property("interaction").value<ZvInteraction>();
  }

  // The thumb's left edge inside its track.
  qreal thumbX(QStringView switchName) const {
    const QQuickItem* control = screen.item(switchName);
    // The loop returns the first thumb it meets. Without one the result is -1, a position the
    // thumb does not rest at, so a missing item fails the comparison instead of crashing.
    for (QQuickItem* candidate : control->findChildren<QQuickItem*>(u"switchThumb"_s)) {
      return candidate->x();
    }
    return -1;
  }

  // Focuses the named item as Tab would, from the start of the Tab order.
  void tabTo(QStringView name) {
    // The screen has 16 Tab stops, so 20 presses cover a full round; the limit ends the loop if
    // the item never takes focus. The assertion leaves this helper only, and the calling test goes
    // on.
    for (int presses = 0; presses < 20 && screen.focusedItem() != screen.item(name); ++presses) {
      screen.pressKey(Qt::Key_Tab);
    }
    ASSERT_EQ(screen.focusedItem(), screen.item(name));
  }
};

// The same behaviour in a left-to-right (English) and a mirrored (Arabic) layout.
class SelectionDirectionTest : public SelectionTest,
                               public ::testing::WithParamInterface<ScreenLanguage> {};

// The generator replaces the numeric suffix of each test's name with the language. Such suffixes
// must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, SelectionDirectionTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const ::testing::TestParamInfo<ScreenLanguage>& param) {
                           return param.param == ScreenLanguage::arabic ? "Arabic" : "English";
                         });

TEST_F(SelectionTest, OnlyControlsThatActTakeTheKeyboard) {
  load();
  // The names tab_0 to tab_2 occur twice because a short and a long strip both number their tabs
  // from 0. The switch and the chip without handlers are absent, as is the late switch, whose
  // handler is not connected yet.
  EXPECT_EQ(screen.tabOrder(),
            (QStringList{u"switch"_s, u"segment_0"_s, u"segment_1"_s, u"segment_2"_s, u"tab_0"_s,
                         u"tab_1"_s, u"tab_2"_s, u"tab_0"_s, u"tab_1"_s, u"tab_2"_s, u"tab_3"_s,
                         u"tab_4"_s, u"tab_5"_s, u"tab_6"_s, u"tab_7"_s, u"chip"_s}));
}

TEST_F(SelectionTest, ASwitchReportsTheOppositeValueOncePerTapOrKey) {
  load();
  screen.click(u"switch");
  EXPECT_EQ(reports("switchReports"), (QVariantList{true}));
  EXPECT_FALSE(interaction(u"switch").focused) << "a click shows no focus ring";
  // The second click reports false because the screen has taken over the value reported first; the
  // switch reports the opposite of what it currently shows.
  screen.click(u"switch");
  EXPECT_EQ(reports("switchReports"), (QVariantList{true, false}));

  tabTo(u"switch");
  EXPECT_TRUE(interaction(u"switch").focused);
  // The two clicks left the switch off, so the four keys report true, false, true, false. Return
  // and Enter are separate keys in Qt, the latter on the keypad, and both have to work.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
    screen.pressKey(key);
  }
  EXPECT_EQ(reports("switchReports"), (QVariantList{true, false, true, false, true, false}));
}

TEST_F(SelectionTest, ASwitchWithoutAHandlerIsDimmedAndIgnoresInput) {
  load();
  QQuickItem* inert = screen.item(u"inertSwitch");
  EXPECT_DOUBLE_EQ(inert->opacity(), 0.4);
  EXPECT_DOUBLE_EQ(screen.item(u"switch")->opacity(), 1);
  screen.click(inert);
  // Equal to a default value, so the click has left no trace of interaction.
  EXPECT_EQ(interaction(u"inertSwitch"), ZvInteraction{});
  EXPECT_NE(screen.focusedItem(), inert);
  EXPECT_TRUE(inert->property("value").toBool()) << "the caller's value stands";
}

// A screen connects the handler once its data has loaded and drops it while reloading.
TEST_F(SelectionTest, ASwitchActsExactlyWhileItsHandlerIsConnected) {
  load();
  QQuickItem* late = screen.item(u"lateSwitch");
  EXPECT_DOUBLE_EQ(late->opacity(), 0.4);

  // Handlers are counted again on the next turn of the event loop.
  screen.root()->setProperty("lateReady", true);
  screen.advance(16ms);
  EXPECT_DOUBLE_EQ(late->opacity(), 1);
  screen.click(late);
  EXPECT_EQ(screen.root()->property("lateReports").toInt(), 1);

  screen.root()->setProperty("lateReady", false);
  screen.advance(16ms);
  EXPECT_DOUBLE_EQ(late->opacity(), 0.4);
  // The switch was clicked while it was live; once the handler is gone, its interaction must be
  // back at the default and not stay stuck.
  EXPECT_EQ(late->property("interaction").value<ZvInteraction>(), ZvInteraction{});
}

TEST_F(SelectionTest, ASwitchReadsAsACheckBoxWithItsLabelAndState) {
  load();
  QQuickItem* control = screen.item(u"switch");
  EXPECT_EQ(attached(control, u"Accessible.role"_s).toInt(), QAccessible::CheckBox);
  EXPECT_EQ(attached(control, u"Accessible.name"_s).toString(), u"Adult content"_s);
  EXPECT_TRUE(attached(control, u"Accessible.checkable"_s).toBool());
  EXPECT_FALSE(attached(control, u"Accessible.checked"_s).toBool());
  // Calls the method by name, without pointer or key. A failed call would leave the report list
  // empty, which the next check catches.
  QMetaObject::invokeMethod(control, "activate");
  EXPECT_EQ(reports("switchReports"), (QVariantList{true}));
  EXPECT_TRUE(attached(control, u"Accessible.checked"_s).toBool());
}

// Off rests at the start side and on at the end side: left and right in English, swapped in
// Arabic.
TEST_P(SelectionDirectionTest, TheThumbRestsAtTheStartWhenOffAndTheEndWhenOnInEitherDirection) {
  load(GetParam());
  const bool arabic = GetParam() == ScreenLanguage::arabic;
  const auto thumb = [&] {
    return screen.item(u"switch")->findChild<QQuickItem*>(u"switchThumb"_s)->x();
  };
  // Read without advancing first: the thumb has to start at its resting place and not slide in
  // when the screen appears.
  EXPECT_EQ(thumb(), arabic ? 21 : 3);
  screen.click(u"switch");
  screen.advance(300ms);
  EXPECT_EQ(thumb(), arabic ? 3 : 21);
}

TEST_F(SelectionTest, TheThumbOvershootsOnItsWayUnlessMotionIsReduced) {
  load();
  // Samples 20 frames of 16 ms, 320 ms in all, because the overshoot exists only between the
  // frames of the move. By the end the thumb has also settled, so the position read afterwards is
  // its resting place.
  const auto furthest = [&] {
    qreal reached = 0;
    for (int frame = 0; frame < 20; ++frame) {
      screen.advance(16ms);
      reached = std::max(reached, thumbX(u"switch"));
    }
    return reached;
  };
  screen.click(u"switch");
  EXPECT_GT(furthest(), 22) << "beyond its resting place at 21";
  EXPECT_EQ(thumbX(u"switch"), 21);

  // Switches back off and lets the thumb settle before motion is reduced, so that the second
  // measurement covers a whole trip from 3 to 21 and no remainder of an overshooting one.
  screen.click(u"switch");
  screen.advance(300ms);
  screen.setReduceMotion(true);
  screen.click(u"switch");
  EXPECT_LE(furthest(), 21);
  EXPECT_EQ(thumbX(u"switch"), 21);
}

TEST_F(SelectionTest, ASegmentReportsItsValueAlsoWhenSelectedAlready) {
  load();
  // The repeated click on the first segment must be reported again, so whoever handles the reports
  // has to cope with a value that is selected already.
  screen.click(u"segment_0");
  screen.click(u"segment_0");
  screen.click(u"segment_2");
  EXPECT_EQ(reports("segmentReports"), (QVariantList{u"xtream"_s, u"xtream"_s, u"file"_s}));

  QQuickItem* file = screen.item(u"segment_2");
  EXPECT_EQ(attached(file, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(file, u"Accessible.name"_s).toString(), u"File"_s);
  EXPECT_TRUE(attached(file, u"Accessible.selectable"_s).toBool());
  EXPECT_TRUE(attached(file, u"Accessible.selected"_s).toBool());
  EXPECT_FALSE(attached(screen.item(u"segment_0"), u"Accessible.selected"_s).toBool());
}

TEST_F(SelectionTest, SegmentsShareTheWidthEquallyAndAreThirtyEightHigh) {
  load();
  const QQuickItem* segmented = screen.item(u"segmented");
  EXPECT_EQ(segmented->height(), 48);
  // Takes the padding of 5 at both sides and the two gaps of 4 off the width and shares the rest
  // among three cells. The height follows the same padding: 38 + 2 × 5 = 48.
  const qreal cellWidth = (segmented->width() - 2 * 5 - 2 * 4) / 3;
  for (const QString& name : {u"segment_0"_s, u"segment_1"_s, u"segment_2"_s}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_DOUBLE_EQ(screen.item(name)->width(), cellWidth);
    EXPECT_EQ(screen.item(name)->height(), 38);
  }
}

// The arrows move along the row as it shows: in Arabic the first segment is on the right, so the
// left arrow goes to the second.
TEST_P(SelectionDirectionTest, ArrowKeysMoveBetweenSegmentsAsTheyShowAndSpacePicks) {
  load(GetParam());
  const bool arabic = GetParam() == ScreenLanguage::arabic;
  // Scene coordinates are used because they show where a segment really appears after mirroring.
  const auto x = [&](QStringView name) { return screen.item(name)->mapToScene({0, 0}).x(); };
  EXPECT_EQ(x(u"segment_0") > x(u"segment_1"), arabic) << "the first segment is at the start";

  // The switch is the first Tab stop, so the second press reaches the first segment. The assertion
  // stops the test here if that order changes, since the keys below would go elsewhere.
  screen.pressKey(Qt::Key_Tab);
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), screen.item(u"segment_0"));
  screen.pressKey(arabic ? Qt::Key_Left : Qt::Key_Right);
  EXPECT_EQ(screen.focusedItem(), screen.item(u"segment_1"));
  EXPECT_TRUE(screen.item(u"segment_1")->property("interaction").value<ZvInteraction>().focused);
  screen.pressKey(Qt::Key_End);
  screen.pressKey(Qt::Key_Space);
  // The focus is on the last segment already, so one more step the same way must leave it there
  // instead of wrapping round.
  screen.pressKey(arabic ? Qt::Key_Left : Qt::Key_Right);
  EXPECT_EQ(screen.focusedItem(), screen.item(u"segment_2")) << "the row's end keeps focus";
  screen.pressKey(Qt::Key_Home);
  screen.pressKey(Qt::Key_Return);
  // Moving the focus with the arrows, Home and End reports nothing; the two entries come from
  // Space and Return.
  EXPECT_EQ(screen.root()->property("segmentReports").toList(),
            (QVariantList{u"file"_s, u"xtream"_s}));
}

TEST_F(SelectionTest, ATabReportsItsIndexAndItsIndicatorGrowsUnderIt) {
  load();
  // Each tab has an indicator of its own that scales between 0 and 1, so a change of tab is seen
  // as one growing while another shrinks.
  const auto indicator = [&](QStringView tab) {
    return screen.item(tab)->findChild<QQuickItem*>(u"tabIndicator"_s);
  };
  EXPECT_EQ(indicator(u"tab_0")->scale(), 1);
  EXPECT_EQ(indicator(u"tab_2")->scale(), 0);

  screen.click(u"tab_2");
  screen.click(u"tab_2");
  EXPECT_EQ(reports("tabReports"), (QVariantList{2, 2}));
  // After 100 ms the indicator is still growing; the following 200 ms bring the total to 300 ms,
  // by which time it is done.
  screen.advance(100ms);
  EXPECT_GT(indicator(u"tab_2")->scale(), 0);
  EXPECT_LT(indicator(u"tab_2")->scale(), 1);
  screen.advance(200ms);
  EXPECT_EQ(indicator(u"tab_2")->scale(), 1);
  EXPECT_EQ(indicator(u"tab_0")->scale(), 0);

  screen.setReduceMotion(true);
  screen.click(u"tab_1");
  // Nothing is advanced after the click, so this passes only if the scale jumps without an
  // animation.
  EXPECT_EQ(indicator(u"tab_1")->scale(), 1) << "at once under reduce motion";
  EXPECT_EQ(indicator(u"tab_2")->scale(), 0);
}

TEST_F(SelectionTest, AnUnselectedTabBrightensUnderThePointerAndTheKeyboard) {
  load();
  const auto labelColor = [&](QStringView tab) {
    return screen.item(tab)
        ->findChild<QQuickItem*>(u"tabLabel"_s)
        ->property("color")
        .value<QColor>();
  };
  EXPECT_EQ(labelColor(u"tab_1"), QColor("#8E8A97"));
  screen.hover(u"tab_1");
  screen.advance(300ms);
  EXPECT_EQ(labelColor(u"tab_1"), QColor("#F5F1EB"));
  // The pointer has to leave and the colour fade back before the keyboard part, or the bright
  // label could still come from hovering.
  screen.hoverAway();
  screen.advance(300ms);
  EXPECT_EQ(labelColor(u"tab_1"), QColor("#8E8A97"));

  tabTo(u"tab_1");
  screen.advance(300ms);
  EXPECT_EQ(labelColor(u"tab_1"), QColor("#F5F1EB"));
}

TEST_F(SelectionTest, ATabReadsItsLabelAndCountAndShowsTheCountOnlyWhenGiven) {
  load();
  QQuickItem* channels = screen.item(u"tab_0");
  EXPECT_EQ(attached(channels, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(channels, u"Accessible.name"_s).toString(), u"Channels 12"_s);
  EXPECT_TRUE(attached(channels, u"Accessible.selected"_s).toBool());
  EXPECT_EQ(attached(screen.item(u"tab_1"), u"Accessible.name"_s).toString(), u"Movies"_s);
  EXPECT_FALSE(attached(screen.item(u"tab_1"), u"Accessible.selected"_s).toBool());
  // The count item exists in a tab without a count and is merely hidden, so it can be found and
  // asked.
  EXPECT_FALSE(screen.item(u"tab_1")->findChild<QQuickItem*>(u"tabCount"_s)->isVisible());
  // The label's line box of 14 × 1.3 = 18.2 lies between 12 above and 14 below, 44.2 in all.
  EXPECT_EQ(channels->height(), 12 + 14 * 1.3 + 14);
}

// A strip wider than its box starts at the start side and brings the tab the keyboard moves to
// into view.
TEST_P(SelectionDirectionTest, ALongStripScrollsToTheTabTheKeyboardMovesTo) {
  load(GetParam());
  const bool arabic = GetParam() == ScreenLanguage::arabic;
  QQuickItem* strip = screen.item(u"longTabs");
  // The long strip's tabs follow the short one's of the same names.
  const auto tab = [&](int index) { return screen.findAll(u"tab_%1"_s.arg(index)).back(); };
  // Mapped into the strip's own coordinates, so the position includes the scrolling and can be
  // compared with the strip's edges.
  const QRectF first = tab(0)->mapRectToItem(strip, tab(0)->boundingRect());
  if (arabic) {
    EXPECT_DOUBLE_EQ(first.right(), strip->width() - 20) << "at the right, after the padding";
  } else {
    EXPECT_DOUBLE_EQ(first.left(), 20);
  }

  // The focus reason makes this count as keyboard focus, as if Tab had been pressed.
  tab(0)->forceActiveFocus(Qt::TabFocusReason);
  screen.pressKey(Qt::Key_End);
  // A frame is drawn before the positions are read, so that the scrolling caused by the key has
  // taken effect.
  screen.drawFrame();
  ASSERT_EQ(screen.focusedItem(), tab(7));
  const QRectF last = tab(7)->mapRectToItem(strip, tab(7)->boundingRect());
  EXPECT_GE(last.left(), 0);
  EXPECT_LE(last.right(), strip->width());
}

TEST_F(SelectionTest, AChipTapsOnceAndShrinksWhilePressedUnlessMotionIsReduced) {
  load();
  screen.longPress(u"chip", 300ms);
  EXPECT_EQ(screen.root()->property("chipTaps").toInt(), 1);
  // The root keeps the smallest scale seen, so the shrinking can still be checked after the chip
  // has been released.
  EXPECT_DOUBLE_EQ(screen.root()->property("smallestChipScale").toReal(), 0.97);

  tabTo(u"chip");
  screen.pressKey(Qt::Key_Select);
  EXPECT_EQ(screen.root()->property("chipTaps").toInt(), 2);

  // The chip gets time to return to full size before the record is reset to 1; a late frame of the
  // earlier press could otherwise lower it again. Without the reset the 0.97 from the first press
  // would remain.
  screen.advance(300ms);
  screen.root()->setProperty("smallestChipScale", 1);
  screen.setReduceMotion(true);
  screen.longPress(u"chip", 300ms);
  EXPECT_EQ(screen.root()->property("smallestChipScale").toReal(), 1);
}

TEST_F(SelectionTest, AChipWithoutOnTapLooksTheSameButTakesNoInput) {
  load();
  QQuickItem* inert = screen.item(u"inertChip");
  EXPECT_DOUBLE_EQ(inert->opacity(), 1);
  // The inert chip is the small one, 30 high against 36, so the difference in height has nothing
  // to do with its missing handler.
  EXPECT_EQ(inert->height(), 30);
  EXPECT_EQ(screen.item(u"chip")->height(), 36);
  screen.click(inert);
  EXPECT_EQ(interaction(u"inertChip"), ZvInteraction{});
  EXPECT_NE(screen.focusedItem(), inert);

  QQuickItem* chip = screen.item(u"chip");
  EXPECT_EQ(attached(chip, u"Accessible.role"_s).toInt(), QAccessible::Button);
  // Label and count are read as one name, joined by a space, as for the tabs.
  EXPECT_EQ(attached(chip, u"Accessible.name"_s).toString(), u"Drama 42"_s);
  EXPECT_TRUE(attached(chip, u"Accessible.selectable"_s).toBool());
  EXPECT_FALSE(attached(chip, u"Accessible.selected"_s).toBool());
}

}  // namespace
}  // namespace zelvo::testing
