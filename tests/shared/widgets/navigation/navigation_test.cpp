/*
 * Runs the bottom bar, top bar and rail inside two probe pages and checks what a user would see,
 * reach or hear. A test loads a page with the properties it needs, looks up items by name, then
 * clicks, hovers, presses keys or changes a property and reads back geometry, colours and
 * accessibility values. Activated buttons leave their index in a list on the page's root, which
 * shows both that a press arrived and in what order. Language and reduced motion are set before
 * loading, and items are looked up after it. Time moves on through explicit calls to advance, so
 * animations can be inspected halfway.
 */
#include <QAccessible>
#include <QColor>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <chrono>
#include <string>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kBars = testsFileUrl(u"shared/widgets/navigation/BarProbe.qml");
const QUrl kRail = testsFileUrl(u"shared/widgets/navigation/RailProbe.qml");

// The bar's positions run from 0 to 5, so this count is also the first position past its end, and
// UnselectedBarTest uses it as such.
constexpr int kBarButtons = 6;
// Positions 0 to 6, with the trailing Settings button as the last.
constexpr int kRailButtons = 7;

// The result becomes part of a test's name, where GoogleTest expects plain ASCII letters and
// digits.
QString language(const ::testing::TestParamInfo<ScreenLanguage>& param) {
  return param.param == ScreenLanguage::arabic ? u"Arabic"_s : u"English"_s;
}

// Base of the fixtures below. It adds loading in a given language, lookups within a button and
// keyboard travel to the screen that ScreenTest provides.
class NavigationTest : public ScreenTest {
 protected:
  // The language goes in before the page is loaded, so the page is built with its texts and
  // direction from the start.
  void load(const QUrl& probe, const QVariantMap& properties = {}, QSize size = kCompactWindow,
            ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(probe), properties, size);
  }

  // A named part of the look of a button.
  QQuickItem* part(const QString& button, const QString& name) const {
    // The search starts at the button because the buttons repeat the same part names; from the
    // root it could return the part of another one. findChild looks through all levels below the
    // button.
    QQuickItem* found = screen.item(button)->findChild<QQuickItem*>(name);
    // EXPECT, because ASSERT can only be used in a function that returns void. The message names
    // the missing part and its button.
    EXPECT_NE(found, nullptr) << name.toStdString() << " of " << button.toStdString();
    return found;
  }

  static QString barButton(int index) { return u"navButton_"_s + QString::number(index); }
  static QString railButton(int index) { return u"railButton_"_s + QString::number(index); }

  // The indexes reported so far, oldest first. Tests compare the whole list, so a doubled or lost
  // activation fails as well as a wrong one.
  QVariantList reports() const { return screen.root()->property("reports").toList(); }

  // The left edge as drawn, in both directions of reading: mapToScene includes the scale and
  // position of the parents, and x still counts from the left in a mirrored layout.
  qreal sceneX(const QQuickItem* item) const { return item->mapToScene({0, 0}).x(); }
  qreal sceneX(QStringView name) const { return sceneX(screen.item(name)); }

  // Focuses the named item as Tab would, from the start of the Tab order.
  void tabTo(const QString& name) {
    // Twenty presses are more than either probe needs. The limit turns an item that Tab cannot
    // reach into a failure instead of an endless loop.
    for (int presses = 0; presses < 20 && screen.focusedItem() != screen.item(name); ++presses) {
      screen.pressKey(Qt::Key_Tab);
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_EQ(screen.focusedItem(), screen.item(name));
  }
};

// The parameter comes in through WithParamInterface because NavigationTest already brings the
// GoogleTest base class; TestWithParam would add a second one.
class NavigationDirectionTest : public NavigationTest,
                                public ::testing::WithParamInterface<ScreenLanguage> {
 protected:
  bool arabic() const { return GetParam() == ScreenLanguage::arabic; }
};

INSTANTIATE_TEST_SUITE_P(Languages, NavigationDirectionTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const auto& param) { return language(param).toStdString(); });

// -1 is what the shell passes when the current destination has no button; any other position
// outside the list selects nothing either.
class UnselectedBarTest : public NavigationTest, public ::testing::WithParamInterface<int> {};

// Covers a position below the range, the first one past its end and one far outside.
INSTANTIATE_TEST_SUITE_P(Positions, UnselectedBarTest, ::testing::Values(-1, kBarButtons, 42),
                         [](const auto& param) {
                           // A minus sign is not allowed in a test name, so -1 is spelled out.
                           return param.param < 0 ? std::string("MinusOne")
                                                  : "Position" + std::to_string(param.param);
                         });

TEST_P(UnselectedBarTest, ACompactBarShowsNoSelectionAndNoLabels) {
  // Compact, because a regular bar shows its labels whatever is selected and would hide a mistake
  // here.
  load(kBars, {{u"compact"_s, true}, {u"selectedIndex"_s, GetParam()}});
  for (int index = 0; index < kBarButtons; ++index) {
    SCOPED_TRACE(::testing::Message() << "button " << index);
    EXPECT_FALSE(part(barButton(index), u"navLabel"_s)->isVisible());
    EXPECT_FALSE(part(barButton(index), u"navDot"_s)->isVisible());
    EXPECT_EQ(part(barButton(index), u"navPill"_s)->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(part(barButton(index), u"navPill"_s)->size(), QSizeF(52, 30));
    EXPECT_FALSE(attached(screen.item(barButton(index)), u"Accessible.selected"_s).toBool());
  }
}

class BarSizeTest : public NavigationTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Sizes, BarSizeTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Compact" : "Regular"; });

TEST_P(BarSizeTest, ACompactBarLabelsOnlyItsSelectedButtonAndARegularOneAll) {
  const bool compact = GetParam();
  load(kBars, {{u"compact"_s, compact}, {u"selectedIndex"_s, 1}});
  EXPECT_EQ(screen.item(u"bar")->height(), compact ? 62 : 70);
  for (int index = 0; index < kBarButtons; ++index) {
    SCOPED_TRACE(::testing::Message() << "button " << index);
    const bool selected = index == 1;
    // A regular bar shows this label in any case, a compact one only for button 1. The dot below
    // follows the selection alone, in both sizes.
    EXPECT_EQ(part(barButton(index), u"navLabel"_s)->isVisible(), !compact || selected);
    EXPECT_EQ(part(barButton(index), u"navDot"_s)->isVisible(), selected);
    QQuickItem* pill = part(barButton(index), u"navPill"_s);
    // Only the selected pill of a compact bar is smaller, which makes room for the label that
    // appears with it.
    EXPECT_EQ(pill->size(), compact && selected ? QSizeF(48, 28) : QSizeF(52, 30));
    EXPECT_EQ(pill->property("color").value<QColor>(),
              selected ? QColor::fromRgb(0xFF, 0x7A, 0x3D, 41) : QColor::fromRgb(255, 255, 255, 0));
  }
}

TEST_F(NavigationTest, ABarWithoutCompactnessFollowsTheWindowWidth) {
  // Compactness is left out, so the width decides: 379 is the last whole width that is compact,
  // with a bar of 62, and 380 is the first regular one, with 70.
  load(kBars, {}, QSize(379, 800));
  EXPECT_EQ(screen.item(u"bar")->height(), 62);
  EXPECT_FALSE(part(barButton(0), u"navLabel"_s)->isVisible());
  screen.resize(QSize(380, 800));
  screen.advance(16ms);  // the window reports its new size on the next turn
  EXPECT_EQ(screen.item(u"bar")->height(), 70);
  EXPECT_TRUE(part(barButton(0), u"navLabel"_s)->isVisible());
}

TEST_F(NavigationTest, BarButtonsReportTheirIndexOnTapAndKeysAlsoWhenSelected) {
  // The page starts with button 1 selected. The click on it below therefore shows that a selected
  // button still reports.
  load(kBars, {{u"compact"_s, true}});
  screen.click(barButton(3));
  screen.click(barButton(1));
  EXPECT_EQ(reports(), (QVariantList{3, 1}));
  EXPECT_FALSE(part(barButton(1), u"navFocusRing"_s)->isVisible()) << "a click shows no ring";

  tabTo(barButton(2));
  screen.advance(240ms);
  EXPECT_TRUE(part(barButton(2), u"navFocusRing"_s)->isVisible());
  // Each of the four keys has to activate the focused button exactly once, which adds four entries
  // of 2 to the list.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select}) {
    screen.pressKey(key);
  }
  EXPECT_EQ(reports(), (QVariantList{3, 1, 2, 2, 2, 2}));
  EXPECT_EQ(screen.root()->property("selectedIndex").toInt(), 1) << "the caller decides";
}

TEST_F(NavigationTest, EveryBarButtonTakesTheKeyboardInOrder) {
  load(kBars);
  // The two actions of the top bar come first, then the bar's buttons by index. The selected
  // button gets no special place, and each button is a stop of its own.
  QStringList expected{u"searchAction"_s, u"settingsAction"_s};
  for (int index = 0; index < kBarButtons; ++index) {
    expected << barButton(index);
  }
  EXPECT_EQ(screen.tabOrder(), expected);
}

TEST_P(NavigationDirectionTest, BarButtonsReadAsSelectableButtonsNamedByTheirLabels) {
  load(kBars, {{u"compact"_s, true}}, kCompactWindow, GetParam());
  QQuickItem* live = screen.item(barButton(1));
  EXPECT_EQ(attached(live, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(live, u"Accessible.name"_s).toString(), arabic() ? u"مباشر"_s : u"Live TV"_s);
  EXPECT_TRUE(attached(live, u"Accessible.selectable"_s).toBool());
  EXPECT_TRUE(attached(live, u"Accessible.selected"_s).toBool());
  QQuickItem* profile = screen.item(barButton(5));
  EXPECT_EQ(attached(profile, u"Accessible.name"_s).toString(),
            arabic() ? u"حسابي"_s : u"Profile"_s);
  EXPECT_FALSE(attached(profile, u"Accessible.selected"_s).toBool());
  EXPECT_TRUE(attached(part(barButton(1), u"navLabel"_s), u"Accessible.ignored"_s).toBool())
      << "the label is not read a second time";

  // Calls the button's own method, with no pointer or key involved, and expects the same single
  // report as from a tap.
  QMetaObject::invokeMethod(profile, "activate");
  EXPECT_EQ(reports(), (QVariantList{5}));
}

// Reading order: the first destination at the left in English and at the right in Arabic.
TEST_P(NavigationDirectionTest, BarButtonsShareTheWidthInReadingOrder) {
  load(kBars, {{u"compact"_s, false}}, kCompactWindow, GetParam());
  const QQuickItem* bar = screen.item(u"bar");
  // The buttons divide what is left after 6 px at each end of the bar.
  const qreal cell = (bar->width() - 2 * 6) / kBarButtons;
  for (int index = 0; index < kBarButtons; ++index) {
    SCOPED_TRACE(::testing::Message() << "button " << index);
    // Slots count from the left. In Arabic button 0 takes slot 5, at the far right, and button 5
    // takes slot 0.
    const int slot = arabic() ? kBarButtons - 1 - index : index;
    EXPECT_NEAR(sceneX(barButton(index)), sceneX(screen.item(u"bar")) + 6 + slot * cell, 1e-9);
    EXPECT_DOUBLE_EQ(screen.item(barButton(index))->width(), cell);
  }
}

class BarMotionTest : public NavigationTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(ReduceMotion, BarMotionTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Reduced" : "Full"; });

// Size and fill move over 240 ms on the standard curve and the dot fades, also under reduce motion:
// none of them moves anything.
TEST_P(BarMotionTest, ThePillResizesAndRecoloursAndTheDotFadesOver240MsAlsoUnderReduceMotion) {
  screen.setReduceMotion(GetParam());
  load(kBars, {{u"compact"_s, true}, {u"selectedIndex"_s, 1}});
  QQuickItem* pill = part(barButton(2), u"navPill"_s);
  QQuickItem* dot = part(barButton(2), u"navDot"_s);
  // Reads the colour at the moment of the call, so the same lambda serves before, during and after
  // the change.
  const auto fill = [pill] { return pill->property("color").value<QColor>(); };
  const QColor unselected = fill();

  // Button 2 goes from unselected to selected: its pill from 52 by 30 to 48 by 28, and its dot
  // from clear to opaque.
  screen.root()->setProperty("selectedIndex", 2);
  // 48 ms is well inside the 240, so the values below have to lie strictly between start and end.
  // A change that jumped would already be at its end.
  screen.advance(48ms);
  EXPECT_GT(pill->width(), 48);
  EXPECT_LT(pill->width(), 52);
  EXPECT_GT(pill->height(), 28);
  EXPECT_LT(pill->height(), 30);
  const QColor midway = fill();
  EXPECT_GT(dot->opacity(), 0);
  EXPECT_LT(dot->opacity(), 1);

  // Together with the 48 ms before, this passes the full 240, so the final values can be compared
  // exactly.
  screen.advance(240ms);
  EXPECT_EQ(pill->size(), QSizeF(48, 28));
  // rgb() leaves the alpha out, so this compares the hue of the accent and not how strongly it
  // covers.
  EXPECT_EQ(fill().rgb(), QColor(0xFF, 0x7A, 0x3D).rgb()) << "the accent";
  EXPECT_NE(midway, unselected);
  EXPECT_NE(midway, fill()) << "the fill eases";
  EXPECT_EQ(dot->opacity(), 1);
  EXPECT_EQ(part(barButton(1), u"navDot"_s)->opacity(), 0);
}

TEST_P(NavigationDirectionTest, TheTopBarHoldsTheBrandAtTheStartAndTheActionsAtTheEnd) {
  load(kBars, {{u"topInset"_s, 24}}, kCompactWindow, GetParam());
  QQuickItem* bar = screen.item(u"topBar");
  // The inset of 24 is added to the bar's own 58.
  EXPECT_EQ(bar->height(), 82);
  QQuickItem* brand = screen.item(u"topBarBrand");
  QQuickItem* search = screen.item(u"searchAction");
  QQuickItem* settings = screen.item(u"settingsAction");
  const qreal width = bar->width();
  EXPECT_EQ(brand->scale(), 1);
  // The brand is centred in the 58 below the inset, at 24 + 29 = 53, and not in the full 82.
  EXPECT_DOUBLE_EQ(brand->mapToScene({0, 0}).y() + brand->height() / 2, 24 + 58 / 2.0);
  // Both branches measure the same distances from opposite sides: 20 from the start edge to the
  // brand, 12 from settings to the end edge, and 2 between the actions. Settings is the outermost
  // action in either direction.
  if (arabic()) {
    EXPECT_DOUBLE_EQ(sceneX(brand) + brand->width(), width - 20);
    EXPECT_DOUBLE_EQ(sceneX(settings), 12);
    EXPECT_DOUBLE_EQ(sceneX(search), 12 + settings->width() + 2);
  } else {
    EXPECT_DOUBLE_EQ(sceneX(brand), 20);
    EXPECT_DOUBLE_EQ(sceneX(settings) + settings->width(), width - 12);
    EXPECT_DOUBLE_EQ(sceneX(search) + search->width() + 2, sceneX(settings));
  }
  screen.click(search);
  EXPECT_EQ(screen.root()->property("searches").toInt(), 1);
}

TEST_P(NavigationDirectionTest, TheTopBarBrandShrinksToTheRoomTheActionsLeaveButNeverGrows) {
  load(kBars, {}, QSize(200, 600), GetParam());
  QQuickItem* brand = screen.item(u"topBarBrand");
  // This comes to 76: the window's 200 less 20 at the start, 12 at the end, two actions of 44 and
  // two gaps of 2.
  const qreal room = 200 - 20 - 12 - 2 * 44 - 2 - 2;
  // Without this the test could pass for nothing: a brand that already fits would not be scaled at
  // all.
  ASSERT_GT(brand->width(), room);
  // Scaling an item leaves its width unchanged, so the drawn width is the product of the two.
  EXPECT_NEAR(brand->scale() * brand->width(), room, 1e-9);
  // Mapping the rectangle applies the scale, which gives the edges as drawn. The edge at the start
  // has to stay put while the other one moves in.
  const QRectF shown = brand->mapRectToScene(QRectF(0, 0, brand->width(), brand->height()));
  if (arabic()) {
    EXPECT_NEAR(shown.right(), 200 - 20, 1e-9) << "shrinks towards its start, the right";
  } else {
    EXPECT_NEAR(shown.left(), 20, 1e-9);
  }

  screen.resize(kExpandedWindow);
  EXPECT_EQ(brand->scale(), 1);
}

// The shell stands the rail at the start side: the left in English, the right in Arabic.
TEST_P(NavigationDirectionTest, TheRailStandsAtTheStartSideWithItsBorderAtItsEndEdge) {
  load(kRail, {}, kMediumWindow, GetParam());
  QQuickItem* rail = screen.item(u"rail");
  EXPECT_EQ(rail->width(), 96);
  // The border is the last pixel inside the rail's 96 and does not add to them: x is 95 in
  // English, and the rail's own left edge, 604, in Arabic.
  const qreal border = sceneX(u"railBorder");
  if (arabic()) {
    EXPECT_EQ(sceneX(rail), 700 - 96) << "at the right";
    EXPECT_EQ(border, sceneX(rail)) << "its border on its left";
  } else {
    EXPECT_EQ(sceneX(rail), 0);
    EXPECT_EQ(border, 95);
  }
  EXPECT_EQ(screen.item(u"railBorder")->width(), 1);
  EXPECT_EQ(screen.item(u"railBorder")->height(), rail->height());
}

TEST_P(NavigationDirectionTest, TheRailWidensByTheInsetOnItsStartSideOnly) {
  // The two insets differ so that using the wrong side, or both, would show: the rail has to be
  // 116 wide in English and 126 in Arabic.
  load(kRail, {{u"insetLeft"_s, 20}, {u"insetRight"_s, 30}}, kMediumWindow, GetParam());
  QQuickItem* rail = screen.item(u"rail");
  const qreal inset = arabic() ? 30 : 20;
  EXPECT_EQ(rail->width(), 96 + inset);
  // The buttons centre in what is left inside the inset and the border.
  const QQuickItem* home = screen.item(railButton(0));
  // The buttons have 95 px once the border is taken off. In English the middle is 20 + 47.5 =
  // 67.5; in Arabic the rail starts at 574, and the border comes first, which gives 574 + 1 + 47.5
  // = 622.5. Half a pixel of tolerance allows for the rounding.
  const qreal centre = sceneX(home) + home->width() / 2;
  // Centred on whole pixels.
  EXPECT_NEAR(centre, arabic() ? sceneX(rail) + 1 + 95 / 2.0 : inset + 95 / 2.0, 0.5);
}

TEST_F(NavigationTest, RailPositionsCountThroughTheItemsThenTheTrailingOnes) {
  // Position 6 lies in the trailing group, so this fails if that group were numbered from 0 again.
  load(kRail, {{u"selectedIndex"_s, 6}}, kMediumWindow);
  QQuickItem* settings = screen.item(railButton(6));
  EXPECT_EQ(attached(settings, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(settings, u"Accessible.name"_s).toString(), u"Settings"_s);
  EXPECT_TRUE(attached(settings, u"Accessible.selected"_s).toBool());
  EXPECT_FALSE(attached(screen.item(railButton(0)), u"Accessible.selected"_s).toBool());
  EXPECT_EQ(part(railButton(6), u"railPill"_s)->property("color").value<QColor>(),
            QColor::fromRgb(0xFF, 0x7A, 0x3D, 41));

  screen.click(railButton(6));
  screen.click(railButton(2));
  tabTo(railButton(0));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select}) {
    screen.pressKey(key);
  }
  EXPECT_EQ(reports(), (QVariantList{6, 2, 0, 0, 0, 0}));
}

TEST_F(NavigationTest, RailTrailingItemsSitAtTheBottomWhenThereIsRoom) {
  load(kRail, {}, kMediumWindow);
  const QQuickItem* settings = screen.item(railButton(6));
  // In a window 1000 high the last button ends at the bottom padding of 24, while the logo below
  // starts at the same distance from the top.
  EXPECT_DOUBLE_EQ(settings->mapToScene({0, settings->height()}).y(), 1000 - 24);
  EXPECT_EQ(screen.item(u"railLogo")->mapToScene({0, 0}).y(), 24);
  EXPECT_FALSE(screen.item(u"railScroller")->property("interactive").toBool());
  // Only the buttons are Tab stops; the logo and the scroller add none.
  EXPECT_EQ(screen.tabOrder().size(), kRailButtons);
}

// A window too short for the rail scrolls it as one piece, logo included, and the keyboard brings
// what it moves to into view.
TEST_F(NavigationTest, ATooShortRailScrollsAsOnePieceToWhatTheKeyboardReaches) {
  load(kRail, {}, QSize(700, 300));
  QQuickItem* scroller = screen.item(u"railScroller");
  EXPECT_TRUE(scroller->property("interactive").toBool());
  const QQuickItem* logo = screen.item(u"railLogo");
  const QQuickItem* settings = screen.item(railButton(6));
  EXPECT_GT(settings->mapToScene({0, 0}).y(), 300) << "below the window at first";

  // The keyboard alone has to cause the scrolling; the test does not touch the scroller.
  tabTo(railButton(6));
  const qreal scrolled = scroller->property("contentY").toReal();
  EXPECT_GT(scrolled, 0);
  // Together with the next check this puts the whole button inside the window, not just an edge of
  // it.
  EXPECT_LE(settings->mapToScene({0, settings->height()}).y(), 300);
  EXPECT_GE(settings->mapToScene({0, 0}).y(), 0);
  // The logo has moved up by exactly the scrolled distance from its first place at 24, so it is
  // part of the scrolled content and not pinned.
  EXPECT_DOUBLE_EQ(logo->mapToScene({0, 0}).y(), 24 - scrolled);
}

TEST_F(NavigationTest, ThePointerLightsARailPillAndTheKeyboardRingsTheBlock) {
  load(kRail, {}, kMediumWindow);
  screen.hover(railButton(1));
  // Leaves time for the pill to reach its final colour, which is compared exactly.
  screen.advance(300ms);
  EXPECT_EQ(part(railButton(1), u"railPill"_s)->property("color").value<QColor>(),
            QColor::fromRgb(255, 255, 255, 20));
  EXPECT_FALSE(part(railButton(1), u"railFocusRing"_s)->isVisible());
  // Takes the pointer off the rail before the keyboard part, so that what lights up next comes
  // from focus alone.
  screen.hoverAway();

  tabTo(railButton(2));
  screen.advance(300ms);
  EXPECT_TRUE(part(railButton(2), u"railFocusRing"_s)->isVisible());
  EXPECT_EQ(part(railButton(2), u"railPill"_s)->property("color").value<QColor>().alpha(), 0);
  EXPECT_EQ(part(railButton(2), u"railBlock"_s)->property("color").value<QColor>(),
            QColor(u"#050507"_s));
}

}  // namespace
}  // namespace zelvo::testing
