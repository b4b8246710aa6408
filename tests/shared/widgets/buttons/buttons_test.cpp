/*
 * Drives real buttons on a probe page and checks what a user meets: painted pixels, taps, focus,
 * and what assistive technology reads. Input goes in as mouse, hover and key events or as a direct
 * call of `activate`; the page counts the taps, and each control exposes its `interaction` flags.
 * Colours ease over time, so a test advances the clock before it reads a settled pixel. Sizes and
 * spacing are checked again here, in English and in Arabic, to show that the controls apply the
 * metrics tested in `button_style_test.cpp`.
 */
#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <chrono>

#include "shared/design/text_style.h"
#include "shared/widgets/interaction.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kButtons = testsFileUrl(u"shared/widgets/buttons/ButtonProbe.qml");

const QColor kRingColor(0xF5, 0xF1, 0xEB);
// Nearly black, yet different from the page's pure black, so a pixel of the gap can be told from
// one where no ring is drawn.
const QColor kGapColor(0x08, 0x08, 0x0B);

// Finds a named item anywhere below the control. A missing name throws, and GoogleTest reports the
// exception as a failure with that name in it, instead of the test going on with a null item.
QQuickItem* part(QQuickItem* control, const QString& name) {
  auto* found = control->findChild<QQuickItem*>(name);
  if (!found) {
    throw std::runtime_error("no " + name.toStdString() + " in the control");
  }
  return found;
}

// The helpers look controls up by name in the loaded page, so `load` comes first in each test.
class ButtonsTest : public ScreenTest {
 protected:
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kButtons));
  }

  int taps() const { return screen.root()->property("taps").toInt(); }

  ZvInteraction interaction(QStringView name) const {
    return screen.item(name)->property("interaction").value<ZvInteraction>();
  }

  // A pixel of the window inside `control`, `inset` pixels in from its left edge on its middle
  // line: inside the box, clear of the label and the sheen.
  QColor boxPixel(QStringView control, int inset) {
    QQuickItem* item = screen.item(control);
    // A negative inset lands left of the control, which is how the focus ring outside the box is
    // read.
    const QPointF point = item->mapToScene(QPointF(inset, item->height() / 2));
    return screen.grab().pixelColor(point.toPoint());
  }

  // Sends a press or a release on its own, so that a test can look at the button while it is held
  // down. The event goes to the window at the target's centre, and Qt Quick finds the item under
  // it. `buttons` are those still down after the event: the left one for a press, none for a
  // release.
  void sendMouse(QEvent::Type type, QQuickItem* target, Qt::MouseButtons buttons) {
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QMouseEvent event(type, centre, centre, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&screen.window(), &event);
  }
};

TEST_F(ButtonsTest, APrimaryPressedWhileHoveredPaintsThePressedColour) {
  load();
  screen.hover(u"save");
  // Longer than the 240 milliseconds that this button's colour takes to ease, so the pixel has
  // settled.
  screen.advance(300ms);
  EXPECT_EQ(boxPixel(u"save", 12), QColor(0xFF, 0x96, 0x63)) << "hovered";

  sendMouse(QEvent::MouseButtonPress, screen.item(u"save"), Qt::LeftButton);
  screen.advance(300ms);
  // Both flags must be set, or the pixel below would not show which of the two wins.
  ASSERT_TRUE(interaction(u"save").pressed);
  ASSERT_TRUE(interaction(u"save").hovered);
  EXPECT_EQ(boxPixel(u"save", 12), QColor(0xE8, 0x6A, 0x30)) << "pressed wins over hovered";

  sendMouse(QEvent::MouseButtonRelease, screen.item(u"save"), Qt::NoButton);
  EXPECT_EQ(taps(), 1);
}

TEST_F(ButtonsTest, WithoutAHandlerItIsDimmedWithoutGlow) {
  load();
  QQuickItem* disabled = screen.item(u"saveDisabled");
  EXPECT_DOUBLE_EQ(disabled->opacity(), 0.4);
  EXPECT_FALSE(part(disabled, u"buttonGlow"_s)->isVisible());
  EXPECT_FALSE(attached(disabled, u"Accessible.focusable"_s).toBool());

  QQuickItem* enabled = screen.item(u"save");
  EXPECT_DOUBLE_EQ(enabled->opacity(), 1);
  EXPECT_TRUE(part(enabled, u"buttonGlow"_s)->isVisible());
  // The whole order is compared: `saveDisabled` and `connect` are missing from it because both are
  // switched off when the page loads.
  EXPECT_EQ(screen.tabOrder(), (QStringList{u"save"_s, u"tonal"_s, u"playAccent"_s, u"playPlain"_s,
                                            u"compact"_s, u"compactSmallGlyph"_s, u"wide"_s}));
}

// A button whose handler stays connected is switched off through `enabled`, and shows it.
TEST_F(ButtonsTest, AButtonSwitchedOffLooksAndActsDisabledUntilSwitchedOn) {
  load();
  QQuickItem* connect = screen.item(u"connect");
  EXPECT_DOUBLE_EQ(connect->opacity(), 0.4);
  EXPECT_FALSE(part(connect, u"buttonGlow"_s)->isVisible());
  EXPECT_FALSE(interaction(u"connect").enabled);
  EXPECT_FALSE(screen.tabOrder().contains(u"connect"_s));
  // Calls the button's function directly, past pointer and keyboard, so the button itself has to
  // refuse while it is switched off.
  QMetaObject::invokeMethod(connect, "activate");
  EXPECT_EQ(taps(), 0);

  screen.root()->setProperty("connectAllowed", true);
  EXPECT_DOUBLE_EQ(connect->opacity(), 1);
  EXPECT_TRUE(part(connect, u"buttonGlow"_s)->isVisible());
  screen.click(u"connect");
  EXPECT_EQ(taps(), 1);
  // The click leaves the pointer over the button. The last check needs this, as it asks whether
  // that hover survives a switch-off without the pointer moving.
  EXPECT_TRUE(interaction(u"connect").hovered);

  screen.root()->setProperty("connectAllowed", false);
  screen.root()->setProperty("connectAllowed", true);
  EXPECT_FALSE(interaction(u"connect").hovered) << "hover is not carried over a switch-off";
}

// Tab focus draws a 2-pixel light ring 3 pixels outside the button; a click draws none.
TEST_F(ButtonsTest, TabFocusDrawsTheRingAndAClickDoesNot) {
  load();
  screen.click(u"tonal");
  EXPECT_FALSE(interaction(u"tonal").focused);
  EXPECT_EQ(boxPixel(u"tonal", -4), QColor(Qt::black));

  // Two Tabs reach `tonal`, second in the tab order after `save`, because the click gave it no
  // focus. Had it done so, they would end two buttons further on.
  screen.pressKey(Qt::Key_Tab);
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), screen.item(u"tonal"));
  EXPECT_TRUE(interaction(u"tonal").focused);
  // Outwards from the left edge, pixels -1 to -3 are the gap, -4 and -5 the ring, and -6 is the
  // page again. Both ends of each band are read, so a shift of one pixel shows.
  EXPECT_EQ(boxPixel(u"tonal", -1), kGapColor);
  EXPECT_EQ(boxPixel(u"tonal", -3), kGapColor);
  EXPECT_EQ(boxPixel(u"tonal", -4), kRingColor);
  EXPECT_EQ(boxPixel(u"tonal", -5), kRingColor);
  EXPECT_EQ(boxPixel(u"tonal", -6), QColor(Qt::black));
}

TEST_F(ButtonsTest, ReturnEnterSpaceAndSelectEachTapOnce) {
  load();
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), screen.item(u"save"));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select}) {
    // Counted afresh for each key, so a key that taps twice or not at all is named by its own
    // failure.
    const int before = taps();
    screen.pressKey(key);
    EXPECT_EQ(taps(), before + 1) << key;
  }
  EXPECT_FALSE(interaction(u"save").pressed) << "keys never press";
}

// Reduce motion stops the press from shrinking a button, but its colours still ease.
TEST_F(ButtonsTest, ColourChangesEaseAlsoUnderReduceMotion) {
  // `box` names the item whose colour eases, and `duration` is the time within which it must have
  // arrived.
  const struct {
    const char* control;
    const char* box;
    std::chrono::milliseconds duration;
  } cases[] = {
      {"save", "buttonBox", 240ms},
      {"playAccent", "iconButtonBox", 140ms},
  };
  const QColor hovered(0xFF, 0x96, 0x63);
  load();
  for (const bool reduced : {false, true}) {
    screen.setReduceMotion(reduced);
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.control << (reduced ? ", reduced" : ""));
      const QString name = QString::fromLatin1(c.control);
      QQuickItem* box = part(screen.item(name), QString::fromLatin1(c.box));
      screen.hover(name);
      // Two frames in, the colour must not have arrived; after the full duration on top, 272
      // milliseconds for `save`, it must have. An instant change would fail the first check, a
      // slower one the second.
      screen.advance(32ms);
      EXPECT_NE(box->property("color").value<QColor>(), hovered) << "still on its way";
      screen.advance(c.duration);
      EXPECT_EQ(box->property("color").value<QColor>(), hovered);
      // Back to rest, with time for either button to ease out, so that the next round does not
      // start from the hovered colour.
      screen.hoverAway();
      screen.advance(300ms);
    }
  }
}

TEST_F(ButtonsTest, AssistiveTechnologyReadsButtonsByLabelAndCanPressThem) {
  load();
  QQuickItem* save = screen.item(u"save");
  EXPECT_EQ(attached(save, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(save, u"Accessible.name"_s).toString(), u"Save"_s);
  EXPECT_TRUE(attached(part(save, u"buttonLabel"_s), u"Accessible.ignored"_s).toBool())
      << "the label is not read twice";

  QQuickItem* play = screen.item(u"playAccent");
  EXPECT_EQ(attached(play, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(play, u"Accessible.name"_s).toString(), u"Play"_s);

  QMetaObject::invokeMethod(save, "activate");
  QMetaObject::invokeMethod(play, "activate");
  EXPECT_EQ(taps(), 2);
  // The count stays at 2: a button without a handler ignores the call too.
  QMetaObject::invokeMethod(screen.item(u"saveDisabled"), "activate");
  EXPECT_EQ(taps(), 2);
}

TEST_F(ButtonsTest, AnExpandedButtonFillsItsColumnWithTheContentCentred) {
  load();
  QQuickItem* wide = screen.item(u"wide");
  EXPECT_EQ(wide->width(), 300);
  EXPECT_EQ(wide->height(), 56);
  QQuickItem* label = part(wide, u"buttonLabel"_s);
  // Mapped into the button's coordinates, since the label sits in nested items. With a label 90
  // wide the row is 120, so it would start at 90, and 90 + 60 = 150 is the middle of the 300.
  const qreal labelStart = label->mapToItem(wide, QPointF(0, 0)).x();
  // The row (label, gap 10, icon 20) sits in the middle.
  EXPECT_NEAR(labelStart + (label->width() + 10 + 20) / 2, 150, 0.5);
}

// Runs its tests once per language; `GetParam()` is handed to `load`, which sets the language
// before the page is built.
class ButtonsInEachLanguageTest : public ButtonsTest,
                                  public ::testing::WithParamInterface<ScreenLanguage> {};

TEST_P(ButtonsInEachLanguageTest, LatinLabelsAreSpacedAndArabicOnesAreNot) {
  load(GetParam());
  QQuickItem* label = part(screen.item(u"save"_s), u"buttonLabel"_s);
  const qreal spacing = GetParam() == ScreenLanguage::arabic ? 0 : 0.075;
  EXPECT_DOUBLE_EQ(label->property("style").value<ZvTextStyle>().spacing(), spacing);
  // QFont holds letter spacing in 64ths of a pixel.
  const QFont font = label->property("font").value<QFont>();
  // 0.075 is 4.8 sixty-fourths and cannot be held exactly: 4/64 = 0.0625 and 5/64 = 0.078 are its
  // neighbours, both within the tolerance.
  EXPECT_NEAR(font.letterSpacing(), spacing, 1.0 / 64);
  EXPECT_EQ(font.pixelSize(), 15);
}

TEST_P(ButtonsInEachLanguageTest, IconButtonGlyphSizesAndThePlayNudge) {
  load(GetParam());
  EXPECT_EQ(screen.item(u"compact")->width(), 36);
  EXPECT_EQ(part(screen.item(u"compact"), u"iconButtonGlyph"_s)->width(), 20);
  EXPECT_EQ(screen.item(u"compactSmallGlyph")->width(), 40);
  EXPECT_EQ(part(screen.item(u"compactSmallGlyph"), u"iconButtonGlyph"_s)->width(), 18);

  // The play glyph is centred together with a 3-pixel padding on its left, also in Arabic.
  QQuickItem* accent = part(screen.item(u"playAccent"), u"iconButtonGlyph"_s);
  QQuickItem* plain = part(screen.item(u"playPlain"), u"iconButtonGlyph"_s);
  EXPECT_EQ(accent->width(), 28);
  EXPECT_DOUBLE_EQ(plain->x(), (56 - 28) / 2.0);
  // The glyph and its padding are centred as one block of 31: (56 - 31) / 2 + 3 = 15.5, against 14
  // for the plain button. The nudge of 3 therefore moves the glyph by 1.5.
  EXPECT_DOUBLE_EQ(accent->x(), (56 - 28 - 3) / 2.0 + 3);
  EXPECT_FALSE(accent->property("mirror").toBool());
}

INSTANTIATE_TEST_SUITE_P(Languages, ButtonsInEachLanguageTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic));

}  // namespace
}  // namespace zelvo::testing
