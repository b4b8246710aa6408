/*
 * Checks pressable controls on two probe pages: how they take taps, holds, keys and hovering, and
 * what assistive technology is told about them. One fixture sends input and then reads the page's
 * counters and each control's interaction value; the other turns accessibility on and works
 * through Qt's accessible interfaces. One rule runs through both: a control acts only while
 * something handles it, and without a handler it is dimmed, skipped by Tab and read as disabled.
 * Handlers can come and go while the page is up, so tests that connect or disconnect one advance
 * the screen before they look.
 */
#include "shared/widgets/pressable.h"

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <chrono>

#include "shared/widgets/interaction.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kPressables = testsFileUrl(u"shared/widgets/PressableProbe.qml");
const QUrl kControls = testsFileUrl(u"shared/widgets/AccessibleControlsProbe.qml");

// Loads the page anew for each test, so that taps counted in one test do not add to those of
// another.
class PressableTest : public ScreenTest {
 protected:
  void SetUp() override { screen.load(ScreenSource::file(kPressables)); }

  // A property that the page lacks also reads as 0, so a misspelt name looks like a count of
  // nothing.
  int count(const char* property) const { return screen.root()->property(property).toInt(); }

  // Returns a copy of the state at this moment, so it has to be asked for again after each input.
  ZvInteraction interaction(QStringView name) const {
    return screen.item(name)->property("interaction").value<ZvInteraction>();
  }
};

TEST_F(PressableTest, AClickTapsWithoutShowingFocus) {
  screen.click(u"tapOnly");
  EXPECT_EQ(count("taps"), 1);
  // A mouse click must not show the focus state, while focus reached with Tab does, as the next
  // test checks.
  EXPECT_FALSE(interaction(u"tapOnly").focused);
  EXPECT_FALSE(interaction(u"tapOnly").pressed);
}

// Tab reaches only what acts, and draws a 2-pixel light ring 3 pixels outside the focused control.
TEST_F(PressableTest, TabFocusShowsTheRingOutsideTheControl) {
  // The inert control is missing because it has no handler. The walk ends with the focus back on
  // the first control, and that is where the ring is looked for.
  EXPECT_EQ(screen.tabOrder(), (QStringList{u"tapOnly"_s, u"holdOnly"_s}));
  ASSERT_EQ(screen.focusedItem(), screen.item(u"tapOnly"));
  EXPECT_TRUE(interaction(u"tapOnly").focused);

  const QImage picture = screen.grab();
  const int middle = 20 + 20;  // the control's vertical centre
  // The control's left edge is at x = 20. The gap takes the 3 pixels from 17 to 19 and the ring
  // the 2 before them, so 16 and 15 are light, 18 is gap and 14 lies outside.
  EXPECT_EQ(picture.pixelColor(20 - 4, middle), QColor(0xF5, 0xF1, 0xEB)) << "the ring";
  EXPECT_EQ(picture.pixelColor(20 - 5, middle), QColor(0xF5, 0xF1, 0xEB)) << "2 pixels wide";
  EXPECT_EQ(picture.pixelColor(20 - 2, middle), QColor(0x08, 0x08, 0x0B)) << "the gap";
  EXPECT_EQ(picture.pixelColor(20 - 6, middle), QColor(Qt::black)) << "nothing beyond";
}

TEST_F(PressableTest, ReturnEnterSpaceAndSelectEachTapOnceAndRepeatsTapAgain) {
  screen.pressKey(Qt::Key_Tab);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select}) {
    const int before = count("taps");
    screen.pressKey(key);
    EXPECT_EQ(count("taps"), before + 1) << key;
  }
  // The last argument marks the press as an automatic repeat, as sent while a key is held down.
  // The four keys above gave 4 taps, so this one makes 5.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
  QCoreApplication::sendEvent(&screen.window(), &repeat);
  EXPECT_EQ(count("taps"), 5);
  EXPECT_FALSE(interaction(u"tapOnly").pressed) << "keys never press";
}

TEST_F(PressableTest, WithOnlyALongPressKeysDoNothingAndAHoldFiresAt500Milliseconds) {
  screen.pressKey(Qt::Key_Tab);
  // The control with only a long press is the second stop in the tab order.
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), screen.item(u"holdOnly"));
  screen.pressKey(Qt::Key_Return);
  screen.pressKey(Qt::Key_Space);
  EXPECT_EQ(count("longPresses"), 0);
  EXPECT_EQ(count("taps"), 0);

  // The two holds pin the limit to the millisecond: 499 ms must leave the count at 0, and 500 ms
  // must raise it.
  screen.longPress(u"holdOnly", 499ms);
  EXPECT_EQ(count("longPresses"), 0);
  screen.longPress(u"holdOnly", 500ms);
  EXPECT_EQ(count("longPresses"), 1);
}

TEST_F(PressableTest, APressShrinksTheControlUnlessMotionIsReduced) {
  screen.longPress(u"tapOnly", 300ms);
  // The page records the smallest scale seen, because the press is already over by the time
  // longPress returns.
  EXPECT_DOUBLE_EQ(screen.root()->property("smallestScale").toReal(), 0.97);
  EXPECT_EQ(count("taps"), 1) << "a held press without a long-press handler still taps";
  screen.advance(300ms);
  EXPECT_EQ(screen.item(u"tapOnly")->scale(), 1);

  // Resets the record, or the 0.97 of the first press would still stand after the second.
  screen.root()->setProperty("smallestScale", 1);
  screen.setReduceMotion(true);
  screen.longPress(u"tapOnly", 300ms);
  EXPECT_EQ(screen.root()->property("smallestScale").toReal(), 1);
}

TEST_F(PressableTest, HoverShowsOnlyOnAControlThatActs) {
  screen.hover(u"tapOnly");
  EXPECT_TRUE(interaction(u"tapOnly").hovered);
  screen.hoverAway();
  EXPECT_FALSE(interaction(u"tapOnly").hovered);

  screen.hover(u"inert");
  // Comparing with a default value covers all the flags at once and not just the hover.
  EXPECT_EQ(interaction(u"inert"), ZvInteraction{});
}

TEST_F(PressableTest, WithoutAHandlerItIsDimmedAndTakesNoInput) {
  QQuickItem* inert = screen.item(u"inert");
  EXPECT_DOUBLE_EQ(inert->opacity(), 0.4);
  EXPECT_DOUBLE_EQ(screen.item(u"tapOnly")->opacity(), 1);
  // The click is sent although nothing should come of it: the checks below make sure that it
  // leaves neither a press nor the focus behind.
  screen.click(inert);
  EXPECT_EQ(interaction(u"inert"), ZvInteraction{});
  EXPECT_NE(screen.focusedItem(), inert);
}

// A handler connected and dropped from C++ by its connection: Qt tells of that disconnection while
// holding its connection lock, which the pressable must not ask for again.
TEST_F(PressableTest, ActsWhileAHandlerConnectedLaterIsThere) {
  auto* inert = qobject_cast<ZvPressableBase*>(screen.item(u"inert"));
  ASSERT_NE(inert, nullptr);
  int taps = 0;
  const auto connection = QObject::connect(inert, &ZvPressableBase::tap, [&taps] { ++taps; });
  // Lets a frame pass, so the control may take up the new handler a little after the connect call
  // itself.
  screen.advance(16ms);
  EXPECT_TRUE(interaction(u"inert").enabled);
  screen.click(inert);
  EXPECT_EQ(taps, 1);

  QObject::disconnect(connection);
  screen.advance(16ms);
  // The control must return fully to its inert state, and not keep the enabled flag it had while
  // the handler was there.
  EXPECT_EQ(interaction(u"inert"), ZvInteraction{});
  EXPECT_DOUBLE_EQ(inert->opacity(), 0.4);
}

TEST_F(PressableTest, AssistiveTechnologyReadsAButtonAndCanPressIt) {
  QQuickItem* play = screen.item(u"tapOnly");
  const auto attached = [&](const QString& property) {
    // Accessible is an attached property, so its name can only be resolved with the QML context
    // the item was made in.
    return QQmlProperty(play, property, qmlContext(play)).read();
  };
  EXPECT_EQ(attached(u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(u"Accessible.name"_s).toString(), u"Play"_s);
  // Activating the control this way must end in the same single tap as a click.
  QMetaObject::invokeMethod(play, "activate");
  EXPECT_EQ(count("taps"), 1);
}

// The controls as a screen reader meets them: through the accessibility tree of the window.
class PressableAccessibilityTest : public ScreenTest {
 protected:
  // Accessibility comes on first, so that it is already active while the page's items are being
  // made.
  void SetUp() override {
    QAccessible::setActive(true);
    screen.load(ScreenSource::file(kControls));
  }

  void TearDown() override {
    // Undoes SetUp in reverse order: the screen goes while accessibility is still on.
    ScreenTest::TearDown();
    QAccessible::setActive(false);
  }

  // Qt keeps the interface and owns it, so callers must not delete it. The result is null for an
  // object that has none.
  QAccessibleInterface* accessible(QStringView name) {
    return QAccessible::queryAccessibleInterface(screen.item(name));
  }

  // The first interface below `from`, walking the tree as a screen reader does, whose object is
  // `item`; null when the walk never meets it.
  static QAccessibleInterface* findInTree(QAccessibleInterface* from, const QObject* item) {
    // Searches depth first: a child is compared, then everything below it, before the next
    // sibling. `from` itself is not compared, and a child that reads as null is skipped.
    for (int index = 0; index < from->childCount(); ++index) {
      QAccessibleInterface* child = from->child(index);
      if (child == nullptr) {
        continue;
      }
      if (child->object() == item) {
        return child;
      }
      if (QAccessibleInterface* found = findInTree(child, item)) {
        return found;
      }
    }
    return nullptr;
  }
};

TEST_F(PressableAccessibilityTest, AControlWithoutAHandlerReadsAsDisabled) {
  // Each row says what a screen reader should be told about a control; `acts` is whether that
  // control has a handler on the page.
  const struct {
    const char* name;
    QAccessible::Role role;
    bool acts;
  } cases[] = {
      {"pressableActing", QAccessible::Button, true},
      {"pressableInert", QAccessible::Button, false},
      {"buttonActing", QAccessible::Button, true},
      {"buttonInert", QAccessible::Button, false},
      {"iconButtonInert", QAccessible::Button, false},
      {"switchActing", QAccessible::CheckBox, true},
      {"switchInert", QAccessible::CheckBox, false},
      {"chipActing", QAccessible::Button, true},
      {"chipInert", QAccessible::Button, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* control = accessible(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), c.role);
    EXPECT_FALSE(control->text(QAccessible::Name).isEmpty());
    // Having a handler decides three things together: whether the control is disabled, whether it
    // can take focus, and whether it offers a press. The role, the name and the visibility hold
    // either way.
    const QAccessible::State state = control->state();
    EXPECT_EQ(bool(state.disabled), !c.acts);
    EXPECT_EQ(bool(state.focusable), c.acts);
    EXPECT_FALSE(state.invisible);
    // Even an inert control must have an action interface, so that a reader can ask and learn that
    // there is no press.
    ASSERT_NE(control->actionInterface(), nullptr);
    EXPECT_EQ(control->actionInterface()->actionNames().contains(
                  QAccessibleActionInterface::pressAction()),
              c.acts);
  }
  EXPECT_TRUE(accessible(u"switchInert")->state().checkable) << "the rest of the state stays";
}

TEST_F(PressableAccessibilityTest, AScreenReaderFindsTheControlsInTheTreeAndPressesThem) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&screen.window());
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* card = findInTree(window, screen.item(u"card"));
  ASSERT_NE(card, nullptr);
  // The walk and the direct query must reach the same interface, so that a reader does not meet
  // the card as two objects.
  EXPECT_EQ(card, accessible(u"card"));
  EXPECT_EQ(card->text(QAccessible::Name), u"Card"_s);
  // Accessible rectangles are in screen coordinates, so the card's place in the scene is mapped
  // through the window.
  EXPECT_EQ(card->rect(),
            QRect(screen.window().mapToGlobal(sceneRect(screen.item(u"card")).topLeft().toPoint()),
                  QSize(200, 60)));

  // The card's own button is its child, and the card its parent.
  QAccessibleInterface* button = accessible(u"cardButton");
  ASSERT_EQ(card->childCount(), 1);
  EXPECT_EQ(card->child(0), button);
  EXPECT_EQ(card->indexOfChild(button), 0);
  EXPECT_EQ(button->parent(), card);
  EXPECT_EQ(findInTree(window, screen.item(u"cardButton")), button);
  const QPoint buttonCentre = button->rect().center();
  // childAt takes screen coordinates too. The button's centre finds the button, while a point 4
  // pixels in from the card's corner hits bare card and gives null.
  EXPECT_EQ(card->childAt(buttonCentre.x(), buttonCentre.y()), button);
  EXPECT_EQ(card->childAt(card->rect().left() + 4, card->rect().top() + 4), nullptr);
  const QAccessibleInterface* parent = card->parent();
  ASSERT_NE(parent, nullptr);
  // indexOfChild gives -1 for a stranger, so 0 or more shows that the parent knows the card as its
  // child.
  EXPECT_GE(parent->indexOfChild(card), 0);

  card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(screen.root()->property("cardTaps").toInt(), 1);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  accessible(u"switchActing")
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::toggleAction());
  accessible(u"buttonInert")
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // The card's button and the switch add one tap each, and the inert button adds none. cardTaps
  // stays at 1, so pressing the button does not press the card around it.
  EXPECT_EQ(screen.root()->property("taps").toInt(), 2);
  EXPECT_EQ(screen.root()->property("cardTaps").toInt(), 1);
}

TEST_F(PressableAccessibilityTest, AControlReadsAsDisabledWhileItStopsActing) {
  auto* inert = qobject_cast<ZvPressableBase*>(screen.item(u"pressableInert"));
  ASSERT_NE(inert, nullptr);
  // An empty handler will do, since what counts is that something is connected.
  const auto connection = QObject::connect(inert, &ZvPressableBase::tap, [] {});
  screen.advance(16ms);
  EXPECT_FALSE(accessible(u"pressableInert")->state().disabled);
  QObject::disconnect(connection);
  screen.advance(16ms);
  EXPECT_TRUE(accessible(u"pressableInert")->state().disabled);

  // Switched off as a whole, also through an ancestor.
  screen.item(u"chipActing")->setEnabled(false);
  EXPECT_TRUE(accessible(u"chipActing")->state().disabled);
  // Disabling an item disables what lies inside it, so the button reads as disabled too and offers
  // no actions, although nobody switched it off itself.
  screen.item(u"card")->setEnabled(false);
  EXPECT_TRUE(accessible(u"card")->state().disabled);
  EXPECT_TRUE(accessible(u"cardButton")->state().disabled);
  EXPECT_TRUE(accessible(u"cardButton")->actionInterface()->actionNames().isEmpty());
}

}  // namespace
}  // namespace zelvo::testing
