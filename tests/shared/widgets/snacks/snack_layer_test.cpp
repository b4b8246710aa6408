/*
 * Drives the snack layer inside a loaded QML screen and checks timing, gestures, placement, motion
 * and accessibility from the outside. A snack enters through the host, either straight from C++ or
 * through a function of the probe page, and the tests then read the items found by name in the
 * scene. Time moves only as a test advances it, so a millisecond either side of a deadline can be
 * told apart. The fixtures share one screen per test, which has to be loaded before a snack is
 * looked for; tests that vary the window, language or motion build a stage of their own for each
 * case.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQmlContext>
#include <QQmlProperty>
#include <QRectF>
#include <QSignalSpy>
#include <chrono>
#include <vector>

#include "shared/widgets/navigation/chrome_insets.h"
#include "shared/widgets/snacks/accessible_alert.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The page the tests load: its root offers showUndo, showLabelOnly and showPlain, and counts in
// pageTaps and undone what reached the page and the callback.
const QUrl kProbe = testsFileUrl(u"shared/widgets/snacks/SnackProbe.qml");

// Loading is left to each test rather than done in a set-up step, so that a test can first change
// the providers, as the chrome inset test does.
class SnackLayerTest : public ScreenTest {
 protected:
  // The language is set before the page loads, so the page is built in its final direction.
  void load(ScreenLanguage language = ScreenLanguage::english, QSize size = kCompactWindow) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kProbe), {}, size);
  }

  // The host comes from the screen's own container, so it is the one the page uses: a snack shown
  // from QML turns up in its current().
  SnackHost& host() { return screen.providers().get(snackHostProvider); }

  // Shows a snack from C++, then lets the event loop deliver what that posted (its view's
  // animations start), as it does before the next frame.
  void show(const QString& message, SnackOptions options = {}) {
    host().showZvSnack(ZvIcons::info, message, std::move(options));
    screen.advance(0ms);
  }

  // Calls a function on the page's root by name, so the name must match one declared in the probe.
  // As in show(), the advance of 0 ms lets the view start before the test looks at it.
  void showFromQml(const char* function) {
    QMetaObject::invokeMethod(screen.root(), function);
    screen.advance(0ms);
  }

  // The messages of the snacks on screen, oldest first.
  QStringList shownMessages() const {
    // Reads the cards in the scene and not the host's rows, so a dismissed snack is still listed
    // until its exit has run.
    QStringList messages;
    for (QQuickItem* card : screen.findAll(u"snackCard")) {
      messages.append(card->property("message").toString());
    }
    return messages;
  }

  // Takes the last match, which is the newest snack's part when an older one is still leaving. It
  // throws when there is none, so callers can use the result without a null check.
  QQuickItem* part(QStringView name) const {
    const std::vector<QQuickItem*> found = screen.findAll(name);
    if (found.empty()) {
      throw std::runtime_error("no " + name.toString().toStdString());
    }
    return found.back();
  }
};

// As with a screen reader running: controls then make their accessible objects.
class SnackAccessibilityTest : public SnackLayerTest {
 protected:
  // The flag is process-wide and has to be on before the test body calls load(), since the items
  // are made there.
  void SetUp() override { QAccessible::setActive(true); }

  // The base tears down first, while accessibility is still active; the flag is then cleared so
  // that later tests don't inherit it.
  void TearDown() override {
    SnackLayerTest::TearDown();
    QAccessible::setActive(false);
  }
};

// The 4,140 ms are the 4,000 ms of the timer plus a full exit of 140 ms. The first snack has had a
// second to enter fully, so its exit takes the whole 140 ms too.
TEST_F(SnackLayerTest, ASnackShownASecondAfterAnotherRemovesItAndLeaves4140MsAfterAppearing) {
  load();
  show(u"First"_s);
  screen.advance(1s);
  show(u"Second"_s);
  screen.advance(139ms);
  // The extra parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ(shownMessages(), (QStringList{u"First"_s, u"Second"_s}))
      << "the first leaves while the second enters";
  screen.advance(1ms);
  EXPECT_EQ(shownMessages(), QStringList{u"Second"_s});

  // 140 ms have passed since the second snack appeared, and 140 + 3,860 = 4,000.
  screen.advance(3860ms);  // to 4,000 ms after the second appeared
  EXPECT_FALSE(host().current()) << "its timer has dismissed it";
  screen.advance(139ms);
  EXPECT_EQ(shownMessages(), QStringList{u"Second"_s});
  screen.advance(1ms);
  EXPECT_EQ(shownMessages(), QStringList{});
  EXPECT_EQ(host().rowCount(), 0);
}

// By the last check at least 500 + 400 + 3,500 = 4,400 ms have passed since the swiped snack
// appeared, but only 3,500 since the next one. A timer still acting for the first would therefore
// show up as a missing second snack.
TEST_F(SnackLayerTest, ASwipeRemovesASnackAtOnceAndItsTimerThenDoesNothing) {
  load();
  show(u"Swiped"_s);
  screen.advance(500ms);
  screen.flick(part(u"snackView"), QPointF(0, 60));
  EXPECT_EQ(shownMessages(), QStringList{}) << "no exit after a swipe";
  EXPECT_EQ(host().rowCount(), 0);

  screen.advance(400ms);
  show(u"Next"_s);
  screen.advance(3500ms);  // past the swiped snack's four seconds
  EXPECT_EQ(shownMessages(), QStringList{u"Next"_s});
  EXPECT_TRUE(host().current());
}

// Either distance or speed is enough on its own. 16 pixels in 480 ms is about 33 per second and
// fails both; 20 in 16 ms is 1,250 per second and passes on speed; 40 in 960 ms is about 42 per
// second and passes on distance. The upward swipe covers 40 pixels but in the wrong direction.
TEST_F(SnackLayerTest, AShortOrSlowSwipeSpringsBackAndAFastOneSendsTheSnackAway) {
  load();
  struct Case {
    const char* name;
    qreal distance;
    std::chrono::milliseconds duration;
    bool away;
  };
  // The card is 52 high: away past 20.8 pixels, or faster than 700 pixels per second.
  const Case cases[] = {
      {"short and slow", 16, 480ms, false},
      {"upwards", -40, 96ms, false},
      {"short and fast", 20, 16ms, true},
      {"long and slow", 40, 960ms, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A snack that sprang back in the previous case is still current here. Showing the next one
    // dismisses it, and the 300 ms cover both its exit of 140 ms and the new entry of 240 ms, so
    // the row count is about this case alone.
    show(u"Swipe me"_s);
    screen.advance(300ms);
    QQuickItem* view = part(u"snackView");
    const qreal restingY = view->y();
    screen.flick(view, QPointF(0, test.distance), test.duration);
    EXPECT_EQ(host().rowCount(), test.away ? 0 : 1);
    if (!test.away) {
      EXPECT_EQ(view->y(), restingY) << "back in place";
    }
  }
}

// The action is tried by every route: the pointer and Tab are ruled out by its properties, and the
// press through the accessibility interface goes around both, so it shows that the action itself
// does nothing.
TEST_F(SnackAccessibilityTest, AnActionLabelWithoutAnActionIsAtFourTenthsAndInert) {
  load();
  showFromQml("showLabelOnly");
  screen.advance(300ms);
  QQuickItem* action = part(u"snackAction");
  EXPECT_TRUE(action->isVisible());
  EXPECT_DOUBLE_EQ(action->opacity(), 0.4);
  EXPECT_EQ(action->acceptedMouseButtons(), Qt::NoButton);
  EXPECT_FALSE(action->activeFocusOnTab());

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(action);
  ASSERT_NE(accessible, nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  screen.advance(300ms);
  EXPECT_TRUE(host().current()) << "still shown";
}

// A tap on the action dismisses the snack, then calls back; a second tap while it leaves does
// nothing; a tap on the card itself never reaches the page under it.
TEST_F(SnackLayerTest, TheActionDismissesThenCallsBackOnce) {
  // The 48 ms before the second tap fall inside the 140 ms exit, so the action is still in the
  // scene to be tapped. The count staying at 1 then comes from the snack refusing it, not from the
  // item being gone.
  load();
  showFromQml("showUndo");
  screen.advance(300ms);
  screen.click(part(u"snackView"));
  EXPECT_EQ(screen.root()->property("pageTaps").toInt(), 0);
  EXPECT_DOUBLE_EQ(part(u"snackAction")->opacity(), 1);

  screen.click(u"snackAction");
  EXPECT_EQ(screen.root()->property("undone").toInt(), 1);
  EXPECT_FALSE(host().current());
  screen.advance(48ms);
  screen.click(u"snackAction");
  EXPECT_EQ(screen.root()->property("undone").toInt(), 1);
  screen.advance(140ms);
  EXPECT_EQ(shownMessages(), QStringList{});
}

TEST_F(SnackLayerTest, WithA72PixelChromeInsetTheSnackSits84PixelsAboveTheBottom) {
  // Set before the snack is shown, because the offset is fixed at that moment: 72 + 12 = 84.
  // Clearing it later moves only the next snack, which sits at 12.
  screen.providers().get(chromeInsetsProvider).setBottom(72);
  load();
  show(u"Over the bar"_s);
  screen.advance(240ms);
  EXPECT_DOUBLE_EQ(sceneRect(part(u"snackCard")).bottom(), 844 - 84);

  screen.providers().get(chromeInsetsProvider).setBottom(0);
  screen.advance(16ms);
  EXPECT_DOUBLE_EQ(sceneRect(part(u"snackCard")).bottom(), 844 - 84) << "it stays where it was";
  show(u"Without the bar"_s);
  screen.advance(240ms);
  EXPECT_DOUBLE_EQ(sceneRect(part(u"snackCard")).bottom(), 844 - 12);
}

// The compact window is 390 wide, leaving 390 - 2 × 14 = 362 for the card. The expanded one is
// 1,280 wide, so the card stops at 560 and is centred with (1,280 - 560) / 2 = 360 on each side.
TEST(SnackPlacementTest, TheCardIs14FromTheEdgesAndAtMost560WideCentred) {
  struct Case {
    QSize window;
    QRectF card;
  };
  const Case cases[] = {
      {kCompactWindow, QRectF(14, 844 - 12 - 52, 362, 52)},
      {kExpandedWindow, QRectF(360, 800 - 12 - 52, 560, 52)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.window.width());
    ScreenStage stage;
    stage.load(ScreenSource::file(kProbe), {}, test.window);
    stage.providers().get(snackHostProvider).showZvSnack(ZvIcons::check, u"Saved"_s, {});
    stage.advance(300ms);
    EXPECT_EQ(sceneRect(stage.item(u"snackCard")), test.card);
  }
}

// From the start edge: 16, the icon, 12, the message, 12 and the action, then 10 to the end edge
// (16 without an action). Arabic mirrors it.
TEST(SnackPlacementTest, TheRowRunsFromTheStartEdgeAndMirrorsInArabic) {
  // Distances are measured between scene rectangles, so the Arabic branch swaps left and right in
  // each difference while the expected numbers stay the same.
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    const bool arabic = language == ScreenLanguage::arabic;
    SCOPED_TRACE(arabic ? "Arabic" : "English");
    ScreenStage stage;
    stage.setLanguage(language);
    stage.load(ScreenSource::file(kProbe));
    QMetaObject::invokeMethod(stage.root(), "showLabelOnly");
    stage.advance(300ms);
    const QRectF card = sceneRect(stage.item(u"snackCard"));
    const QRectF icon = sceneRect(stage.item(u"snackIcon"));
    const QRectF message = sceneRect(stage.item(u"snackMessage"));
    const QRectF action = sceneRect(stage.item(u"snackAction"));
    EXPECT_EQ(icon.size(), QSizeF(20, 20));
    EXPECT_GE(action.width(), 44);
    EXPECT_GE(action.height(), 44);
    EXPECT_EQ(card.height(), action.height() + 20);
    if (arabic) {
      EXPECT_EQ(card.right() - icon.right(), 16);
      EXPECT_EQ(icon.left() - message.right(), 12);
      EXPECT_EQ(message.left() - action.right(), 12);
      EXPECT_EQ(action.left() - card.left(), 10);
    } else {
      EXPECT_EQ(icon.left() - card.left(), 16);
      EXPECT_EQ(message.left() - icon.right(), 12);
      EXPECT_EQ(action.left() - message.right(), 12);
      EXPECT_EQ(card.right() - action.right(), 10);
    }

    // The earlier snack has left within the 300 ms, and back() picks the newest card in any case.
    // Without an action of at least 44 plus 20, the card falls back to its height of 52.
    QMetaObject::invokeMethod(stage.root(), "showPlain");
    stage.advance(300ms);
    const QRectF plainCard = sceneRect(stage.findAll(u"snackCard").back());
    const QRectF plainMessage = sceneRect(stage.findAll(u"snackMessage").back());
    EXPECT_EQ(
        arabic ? plainMessage.left() - plainCard.left() : plainCard.right() - plainMessage.right(),
        16);
    EXPECT_EQ(plainCard.height(), 52);
  }
}

// The red icon is the colour passed by the page, which wins over the tone's own, while the
// background is still that of the info tone.
TEST_F(SnackLayerTest, TheQmlOptionsReachTheCard) {
  load();
  showFromQml("showUndo");
  screen.advance(300ms);
  QQuickItem* card = part(u"snackCard");
  EXPECT_EQ(card->property("tone").toInt(), int(SnackTone::info));
  EXPECT_EQ(card->property("actionLabel").toString(), u"Undo"_s);
  EXPECT_EQ(part(u"snackIcon")->property("color").value<QColor>(), QColor(0xFF0000));
  EXPECT_EQ(part(u"snackBackground")->property("color").value<QColor>(), QColor(0x1C1C24));
}

// The card rests at 844 - 12 - 52 = 780 and starts 14 lower, at 794. The look at 48 ms is a fifth
// of the way in and uses wide bounds, so it pins the movement without pinning the curve; 48 + 192
// then makes the full 240. Reduced motion drops the shift but keeps the fade.
TEST(SnackMotionTest, ASnackEntersOver240MillisecondsRisingUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full motion");
    ScreenStage stage;
    stage.setReduceMotion(reduced);
    stage.load(ScreenSource::file(kProbe));
    stage.providers().get(snackHostProvider).showZvSnack(ZvIcons::check, u"Saved"_s, {});
    stage.advance(0ms);
    QQuickItem* view = stage.item(u"snackView");
    const qreal restingY = 844 - 12 - 52;
    EXPECT_EQ(view->opacity(), 0);
    EXPECT_EQ(view->y(), reduced ? restingY : restingY + 14);

    stage.advance(48ms);
    EXPECT_GT(view->opacity(), 0.3);
    EXPECT_LT(view->opacity(), 0.9);
    if (reduced) {
      EXPECT_EQ(view->y(), restingY);
    } else {
      EXPECT_GT(view->y(), restingY);
      EXPECT_LT(view->y(), restingY + 14);
    }

    stage.advance(192ms);
    EXPECT_EQ(view->opacity(), 1);
    EXPECT_EQ(view->y(), restingY);
  }
}

// A snack shown in the same turn as another: the first leaves at once, without a frame shown.
TEST_F(SnackLayerTest, TwoSnacksInOneTurnLeaveOnlyTheSecond) {
  // Calls the host directly, because show() would let the event loop run between the two. The
  // first has then not begun to enter, and an exit from nothing lasts 0 ms, so one step of 16 ms
  // is enough.
  load();
  host().showZvSnack(ZvIcons::info, u"First"_s, {});
  host().showZvSnack(ZvIcons::info, u"Second"_s, {});
  screen.advance(16ms);
  EXPECT_EQ(shownMessages(), QStringList{u"Second"_s});
}

TEST_F(SnackAccessibilityTest, AShownSnackRaisesAnAlertOnItsCard) {
  load(ScreenLanguage::arabic);
  // The spy has to be on the instance the engine itself uses, and attached before the snack is
  // shown, since the alert is raised as soon as the view appears.
  auto* alerts = screen.engine().singletonInstance<ZvAccessibleAlert*>(
      qmlTypeId("Zelvo", 1, 0, "ZvAccessibleAlert"));
  ASSERT_NE(alerts, nullptr);
  QSignalSpy raised(alerts, &ZvAccessibleAlert::raised);
  showFromQml("showUndo");
  QQuickItem* card = part(u"snackCard");
  ASSERT_EQ(raised.count(), 1);
  EXPECT_EQ(raised.at(0).at(0).value<QQuickItem*>(), card);

  QAccessibleInterface* cardAccessible = QAccessible::queryAccessibleInterface(card);
  ASSERT_NE(cardAccessible, nullptr);
  EXPECT_EQ(cardAccessible->role(), QAccessible::AlertMessage);
  EXPECT_EQ(cardAccessible->text(QAccessible::Name), u"Removed from favourites"_s);
  EXPECT_EQ(attached(part(u"snackMessage"), u"Accessible.role"_s).toInt(), QAccessible::StaticText);

  QAccessibleInterface* action = QAccessible::queryAccessibleInterface(part(u"snackAction"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->role(), QAccessible::Button);
  EXPECT_EQ(action->text(QAccessible::Name), u"Undo"_s);
  action->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(screen.root()->property("undone").toInt(), 1);
}

TEST_F(SnackLayerTest, TheActionIsReachedWithTabAndTakenWithReturn) {
  load();
  showFromQml("showUndo");
  screen.advance(300ms);
  // The action is the page's only tab stop. No focus call stands between this walk and the key
  // press, so Return acts on wherever the focus is after it.
  EXPECT_EQ(screen.tabOrder(), QStringList{u"snackAction"_s});
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(screen.root()->property("undone").toInt(), 1);
}

}  // namespace
}  // namespace zelvo::testing
