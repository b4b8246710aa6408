/*
 * Drives dialogs and sheets on a probe page and checks what they close with, how they move, and
 * how they treat touches, keys and focus. The page's opener shows whichever overlay the page's
 * opens property names, and the values those overlays close with collect in its results list. Some
 * tests go round the page: they call showZvDialog on the overlay stack and wait for the task it
 * returns. Each test loads the page first, and mostly advances the screen by kSettle after an
 * input, so that an overlay has finished coming in or going out before the next step.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>
#include <chrono>
#include <utility>

#include "shared/widgets/overlays/overlay_stack.h"
#include "support/screen_test.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kOverlayProbe = testsFileUrl(u"shared/widgets/overlays/OverlayProbe.qml");

// Long enough for a dialog (240 ms) or a sheet (420 ms) to come in or go out.
constexpr auto kSettle = 500ms;

// The helpers read the loaded page's root item or the items on it, so a test has to call load
// before it uses them.
class OverlaysTest : public ScreenTest {
 protected:
  // `opens` is given to the page as it is made, so a plain click on the opener shows that overlay.
  // The language is set before the page loads, so its texts and layout start out in that language.
  void load(const QString& opens, QSize size = kCompactWindow,
            ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kOverlayProbe), {{u"opens"_s, opens}}, size);
  }

  // Opens what the page's opener opens, and lets it come in.
  void open(const QString& opens) {
    // Replaces what load chose, so one test can open several kinds of overlay in turn on the same
    // page.
    screen.root()->setProperty("opens", opens);
    screen.click(u"opener");
    screen.advance(kSettle);
  }

  // A name that the page's components map lacks gives an invalid variant, which the cast turns
  // into a null pointer.
  QQmlComponent* component(const QString& name) const {
    return qvariant_cast<QQmlComponent*>(screen.root()->property("components").toMap().value(name));
  }

  OverlayStack& stack() { return screen.providers().get(overlayStackProvider); }

  // Holds one entry for each closed overlay that the page's opener had shown, oldest first; a
  // dismissed one adds an invalid QVariant. Overlays shown by calling showZvDialog from C++ leave
  // no entry here.
  QVariantList results() const { return screen.root()->property("results").toList(); }

  // A tap on the scrim near the window's top left corner, clear of any card or sheet.
  void tapScrim() {
    QTest::mouseClick(&screen.window(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    // Lets the closing animation run out, so that a find after the tap tells whether the overlay
    // has really gone.
    screen.advance(kSettle);
  }

  // Measured in scene coordinates, so it shows a slide or a drag whichever item in the sheet
  // carries the movement.
  qreal sheetTop() const {
    QQuickItem* body = screen.item(u"sheetBody");
    return body->mapToScene(QPointF(0, 0)).y();
  }

  // Opens the sheet and sizes its content so that the sheet is `height` high.
  void openSheetOfHeight(qreal height) {
    open(u"sheet"_s);
    // The sheet is as high as its drag region, 12 more pixels and its content, so the content gets
    // what remains. If the drag region were 28 high, a sheet of 400 would need 400 - 40 = 360 of
    // content.
    const qreal around = screen.item(u"sheetDragRegion")->height() + 12;
    screen.root()->setProperty("sheetContentHeight", height - around);
    screen.advance(kFrame);
    // A fatal check in a helper ends only the helper: the test that called it runs on, though it
    // is marked as failed.
    ASSERT_EQ(screen.item(u"sheetBody")->height(), height);
  }
};

TEST_F(OverlaysTest, ShowZvDialogResolvesWithThePoppedValue) {
  load(u"dialog"_s);
  QCoro::Task<QVariant> confirmed = showZvDialog(stack(), component(u"dialog"_s), {});
  screen.advance(kSettle);
  screen.click(u"confirmAction");
  EXPECT_EQ(zelvo::testing::waitFor(std::move(confirmed)), QVariant(u"confirm"_s));
  screen.advance(kSettle);
  EXPECT_EQ(screen.find(u"dialogFrame"), nullptr) << "gone once it has animated out";

  open(u"dialog"_s);
  screen.click(u"cancelAction");
  // No settle time is added after the click: the result has to arrive while the dialog is still on
  // its way out.
  EXPECT_EQ(results(), QVariantList{u"cancel"_s}) << "the handle QML holds";
}

TEST_F(OverlaysTest, AScrimTapGivesNullUnlessTheContentRefuses) {
  load(u"dialog"_s);
  QCoro::Task<QVariant> tapped = showZvDialog(stack(), component(u"dialog"_s), {});
  screen.advance(kSettle);
  tapScrim();
  const QVariant result = zelvo::testing::waitFor(std::move(tapped));
  // Null means an invalid QVariant here, which is how a dismissal differs from a popped value such
  // as "confirm".
  EXPECT_FALSE(result.isValid());

  open(u"guarded"_s);
  tapScrim();
  EXPECT_NE(screen.find(u"dialogFrame"), nullptr) << "the content refused";
  // A refused tap must not report a result either, or "done" would be the second entry below and
  // not the only one.
  EXPECT_TRUE(results().isEmpty());
  screen.click(u"doneAction");
  EXPECT_EQ(results(), QVariantList{u"done"_s}) << "the content itself closes it";
}

// One stage at a time: this one has its own.
TEST(OverlayLayer, GoingAwayClosesWithNull) {
  // The stage lives only inside the lambda, so the return destroys it and its providers while the
  // dialog is still open. The task outlives them and must still finish, or whoever awaits it would
  // wait for good.
  QCoro::Task<QVariant> abandoned = [] {
    ScreenStage stage;
    stage.load(ScreenSource::file(kOverlayProbe));
    auto* dialog = qvariant_cast<QQmlComponent*>(
        stage.root()->property("components").toMap().value(u"dialog"_s));
    QCoro::Task<QVariant> task =
        showZvDialog(stage.providers().get(overlayStackProvider), dialog, {});
    stage.advance(kSettle);
    return task;
  }();
  EXPECT_FALSE(zelvo::testing::waitFor(std::move(abandoned)).isValid());
}

// Content whose component leaves a required property unset cannot be made: the overlay closes
// with null at once and leaves nothing behind, and the same component makes the next overlay.
TEST_F(OverlaysTest, ContentThatCannotBeMadeClosesAtOnceWithNull) {
  load(u"dialog"_s);
  QCoro::Task<QVariant> refused = showZvDialog(stack(), component(u"named"_s), {});
  // One frame is enough, because no overlay came in that would have to animate out.
  screen.advance(kFrame);
  EXPECT_FALSE(zelvo::testing::waitFor(std::move(refused)).isValid());
  EXPECT_EQ(stack().rowCount(), 0);
  EXPECT_EQ(screen.find(u"dialogFrame"), nullptr);

  // With its required name given, the same component can be made, and its action pops that name.
  QCoro::Task<QVariant> named =
      showZvDialog(stack(), component(u"named"_s), {{u"name"_s, u"Kids"_s}});
  screen.advance(kSettle);
  screen.click(u"switchAction");
  EXPECT_EQ(zelvo::testing::waitFor(std::move(named)), QVariant(u"Kids"_s));
  screen.advance(kSettle);

  // The same failure, this time from the page and for a sheet as well. The opener gets the
  // keyboard focus before Return is pressed, so that the check below can tell whether the failed
  // overlay left the focus there.
  for (const QString& opens : {u"named"_s, u"namedSheet"_s}) {
    screen.root()->setProperty("opens", opens);
    screen.item(u"opener")->forceActiveFocus(Qt::TabFocusReason);
    screen.pressKey(Qt::Key_Return);
    screen.advance(kFrame);
    EXPECT_EQ(stack().rowCount(), 0) << opens.toStdString();
    EXPECT_EQ(screen.focusedItem(), screen.item(u"opener")) << opens.toStdString();
  }
  // Each failed opening still reports one result, so code that waits on the handle gets its
  // answer.
  EXPECT_EQ(results(), (QVariantList{QVariant(), QVariant()}));
}

TEST_F(OverlaysTest, TheScrimFadesInAndTheDialogGrowsFrom96Percent) {
  load(u"dialog"_s);
  // Clicks the opener itself, since the open helper would run past the animation that this test
  // looks at.
  screen.click(u"opener");
  EXPECT_FALSE(screen.item(u"scrimTint")->isVisible()) << "nothing drawn at t = 0";

  QQuickItem* content = screen.item(u"dialogContent");
  // An animation started in one frame moves from the next.
  screen.advance(kFrame * 2);
  // The scale and the opacity only have to lie strictly between their ends, so the test does not
  // depend on the exact curve.
  EXPECT_GT(content->scale(), 0.96);
  EXPECT_LT(content->scale(), 1);
  EXPECT_GT(content->opacity(), 0);
  EXPECT_LT(content->opacity(), 1);

  screen.advance(kSettle);
  EXPECT_EQ(content->scale(), 1);
  EXPECT_EQ(content->opacity(), 1);
  // An alpha of 158 out of 255 makes the tint about 62 % opaque.
  EXPECT_EQ(screen.item(u"scrimTint")->property("color").value<QColor>(), QColor(4, 4, 6, 158));
}

TEST_F(OverlaysTest, UnderReduceMotionTheScaleStaysOne) {
  load(u"dialog"_s);
  screen.setReduceMotion(true);
  screen.click(u"opener");
  QQuickItem* content = screen.item(u"dialogContent");
  // Looks at each frame, since a scale that moved and came back to 1 would pass a check made at
  // the end only. Sixteen frames of 16 ms are 256 ms, just past the dialog's 240 ms.
  for (int frame = 0; frame < 16; ++frame) {
    screen.advance(kFrame);
    EXPECT_EQ(content->scale(), 1) << "frame " << frame;
  }
  screen.click(u"cancelAction");
  screen.advance(kFrame * 2);
  EXPECT_LT(content->opacity(), 1) << "it fades out";
  EXPECT_EQ(content->scale(), 1);
}

TEST_F(OverlaysTest, WithNoActionsThereIsNoActionRow) {
  load(u"bare"_s);
  open(u"bare"_s);
  EXPECT_FALSE(screen.item(u"dialogActions")->isVisible());
  QQuickItem* message = screen.item(u"dialogMessage");
  QQuickItem* card = screen.item(u"dialogCard");
  // Maps the message's bottom edge into the card. An empty action row that still took up room
  // would push the card's end further down than 24.
  EXPECT_EQ(message->mapToItem(card, QPointF(0, message->height())).y() + 24, card->height())
      << "the card ends 24 below the message";
  // Closes this dialog first, so that the action row looked up below can only belong to the next
  // one.
  tapScrim();

  open(u"dialog"_s);
  EXPECT_TRUE(screen.item(u"dialogActions")->isVisible());
}

// Runs each of its tests once in English and once in Arabic, where the start and end sides are
// swapped.
class OverlaysInEachLanguageTest : public OverlaysTest,
                                   public ::testing::WithParamInterface<ScreenLanguage> {};

// In a compact window the two long actions do not fit side by side: they stack at the end, the
// first on top, below the field, which sits under the message.
TEST_P(OverlaysInEachLanguageTest, ActionsTooWideStackAtTheEndBelowTheField) {
  load(u"danger"_s, kCompactWindow, GetParam());
  open(u"danger"_s);
  QQuickItem* row = screen.item(u"dialogActions");
  QQuickItem* keep = screen.item(u"keepAction");
  QQuickItem* remove = screen.item(u"deleteAction");
  // Scene coordinates let items with different parents be compared directly.
  const auto top = [&](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).y(); };
  EXPECT_LT(top(screen.item(u"dialogMessage")), top(screen.item(u"confirmField")));
  EXPECT_LT(top(screen.item(u"confirmField")), top(row));
  EXPECT_EQ(top(remove), top(keep) + keep->height() + 8);
  // The end side is the left in Arabic, so both actions begin at x = 0 in the row; in English both
  // finish at the row's right edge.
  if (GetParam() == ScreenLanguage::arabic) {
    EXPECT_EQ(keep->x(), 0);
    EXPECT_EQ(remove->x(), 0);
  } else {
    EXPECT_EQ(keep->x() + keep->width(), row->width());
    EXPECT_EQ(remove->x() + remove->width(), row->width());
  }
  // The icon tile heads the card at the start side, as the title's first word does.
  const QRectF tile = screen.item(u"dialogIconTile")->mapRectToScene(QRectF(0, 0, 48, 48));
  const QRectF title =
      screen.item(u"dialogTitle")
          ->mapRectToScene(QRectF(QPointF(0, 0), screen.item(u"dialogTitle")->size()));
  // The start side is the right edge in Arabic and the left edge in English, so a different pair
  // of edges has to line up.
  if (GetParam() == ScreenLanguage::arabic)
    EXPECT_EQ(tile.right(), title.right());
  else
    EXPECT_EQ(tile.left(), title.left());
}

TEST_P(OverlaysInEachLanguageTest, ASheetsTitleBeginsWhereItsOptionsDo) {
  load(u"sheet"_s, kCompactWindow, GetParam());
  open(u"sheet"_s);
  // Gives an item's whole area in the scene, so that the title and an icon deep inside an option
  // can be compared edge to edge.
  const auto box = [](const QQuickItem* item) {
    return item->mapRectToScene(QRectF(QPointF(0, 0), item->size()));
  };
  const QRectF title = box(screen.item(u"sheetTitle"));
  const QRectF icon =
      box(screen.item(u"englishOption")->findChild<QQuickItem*>(u"sheetOptionIcon"_s));
  if (GetParam() == ScreenLanguage::arabic)
    EXPECT_EQ(title.right(), icon.right());
  else
    EXPECT_EQ(title.left(), icon.left());
}

TEST_P(OverlaysInEachLanguageTest, TitlesAreHeadingsAndTheSheetsScrimDismisses) {
  // This switch holds for the whole process, so it is turned on before the page loads and off
  // again at the end of the test.
  QAccessible::setActive(true);
  load(u"sheet"_s, kCompactWindow, GetParam());
  open(u"sheet"_s);
  QQuickItem* title = screen.item(u"sheetTitle");
  EXPECT_EQ(attached(title, u"Accessible.role"_s).toInt(), QAccessible::Heading);
  EXPECT_EQ(attached(title, u"Accessible.name"_s).toString(), u"Audio"_s);
  QQuickItem* english = screen.item(u"englishOption");
  EXPECT_EQ(attached(english, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(english, u"Accessible.name"_s).toString(), u"English"_s);
  EXPECT_TRUE(attached(english, u"Accessible.selected"_s).toBool());
  EXPECT_FALSE(attached(screen.item(u"arabicOption"), u"Accessible.selected"_s).toBool());

  QQuickItem* scrim = screen.item(u"sheetScrim");
  // The scrim's label follows the language, while the title and the option names above read the
  // same in both runs.
  EXPECT_EQ(attached(scrim, u"Accessible.name"_s).toString(),
            GetParam() == ScreenLanguage::arabic ? u"إغلاق"_s : u"Dismiss"_s);
  // Dismisses through the accessibility action and not with a mouse tap, which is how a screen
  // reader closes the sheet.
  QAccessible::queryAccessibleInterface(scrim)->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
  screen.advance(kSettle);
  // This check is fatal because front() needs at least one entry.
  ASSERT_EQ(results().size(), 1);
  EXPECT_FALSE(results().front().isValid());

  open(u"dialog"_s);
  EXPECT_EQ(attached(screen.item(u"dialogTitle"), u"Accessible.role"_s).toInt(),
            QAccessible::Heading);
  EXPECT_TRUE(attached(screen.item(u"dialogScrim"), u"Accessible.ignored"_s).toBool())
      << "a dialog's scrim has no label";
  QAccessible::setActive(false);
}

INSTANTIATE_TEST_SUITE_P(Languages, OverlaysInEachLanguageTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic));

TEST_F(OverlaysTest, TheScrimTakesEveryPointerEvent) {
  load(u"dialog"_s);
  open(u"dialog"_s);
  EXPECT_THROW(screen.click(u"opener"), std::runtime_error) << "the scrim covers it";
  // Sent to the window at a fixed point and not to a named item, so that whatever lies on top
  // there receives the events.
  QTest::mouseMove(&screen.window(), QPoint(200, 800));
  QTest::mouseClick(&screen.window(), Qt::RightButton, Qt::NoModifier, QPoint(200, 800));
  screen.advance(kFrame);
  // The page's own hover flag and click count would give away an event that got past the scrim.
  EXPECT_FALSE(screen.root()->property("pageHovered").toBool());
  EXPECT_EQ(screen.root()->property("pageClicks").toInt(), 0);
  EXPECT_NE(screen.find(u"dialogFrame"), nullptr) << "only a left tap closes";
}

TEST_F(OverlaysTest, TabStaysInsideAndFocusReturnsToTheOpener) {
  load(u"dialog"_s);
  // Opens the dialog from the keyboard, so that the opener holds the focus that has to come back
  // to it.
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), screen.item(u"opener"));
  screen.pressKey(Qt::Key_Return);
  screen.advance(kSettle);

  EXPECT_EQ(screen.tabOrder(), (QStringList{u"cancelAction"_s, u"confirmAction"_s}));
  // tabOrder leaves the focus on the first item, cancelAction, so one step back has to wrap round
  // to the last.
  screen.pressKey(Qt::Key_Backtab);
  EXPECT_EQ(screen.focusedItem(), screen.item(u"confirmAction")) << "round from the first";

  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(results(), QVariantList{u"confirm"_s});
  // The focus is back without any settle time, while the dialog may still be going out.
  EXPECT_EQ(screen.focusedItem(), screen.item(u"opener"));
}

TEST_F(OverlaysTest, EscapeClosesASheetButNeverADialog) {
  load(u"dialog"_s);
  open(u"dialog"_s);
  screen.pressKey(Qt::Key_Escape);
  screen.advance(kSettle);
  EXPECT_NE(screen.find(u"dialogFrame"), nullptr);
  EXPECT_TRUE(results().isEmpty());
  screen.click(u"cancelAction");
  screen.advance(kSettle);

  open(u"sheet"_s);
  screen.pressKey(Qt::Key_Escape);
  screen.advance(kSettle);
  EXPECT_EQ(screen.find(u"sheetFrame"), nullptr);
  // The first entry is "cancel" from the dialog, and the second is the null that Escape gave for
  // the sheet.
  ASSERT_EQ(results().size(), 2);
  EXPECT_FALSE(results().back().isValid());
}

TEST_F(OverlaysTest, ASheetOptionPopsItsValue) {
  load(u"sheet"_s);
  open(u"sheet"_s);
  EXPECT_TRUE(
      screen.item(u"englishOption")->findChild<QQuickItem*>(u"sheetOptionCheck"_s)->isVisible());
  // Each option has a check of its own under the same object name, so the search starts from the
  // option.
  EXPECT_FALSE(
      screen.item(u"arabicOption")->findChild<QQuickItem*>(u"sheetOptionCheck"_s)->isVisible());
  screen.click(u"arabicOption");
  EXPECT_EQ(results(), QVariantList{u"ar"_s});
}

TEST_F(OverlaysTest, A400PixelSheetSnapsBackAfterASlow100PixelDrag) {
  load(u"sheet"_s);
  openSheetOfHeight(400);
  const qreal rest = sheetTop();
  // At rest the sheet stands on the window's bottom edge, so its top lies its own height above
  // that edge.
  EXPECT_EQ(rest, kCompactWindow.height() - 400);

  // This is 100 px/s, far below the 700 of a flick, so only the distance could close the sheet,
  // and 100 pixels must not be enough.
  screen.drag(u"sheetDragRegion", QPointF(0, 100), 1s);
  EXPECT_EQ(sheetTop(), rest) << "back at once";
  screen.advance(kSettle);
  EXPECT_NE(screen.find(u"sheetFrame"), nullptr);
  EXPECT_TRUE(results().isEmpty());
}

TEST_F(OverlaysTest, A130PixelDragClosesTheSheet) {
  load(u"sheet"_s);
  openSheetOfHeight(400);
  const qreal rest = sheetTop();
  // At 130 px/s this is no flick either, so the distance alone closes the sheet. Together with the
  // test before, it places the limit for a sheet of 400 above 100 pixels and at no more than 130.
  screen.drag(u"sheetDragRegion", QPointF(0, 130), 1s);
  ASSERT_EQ(results().size(), 1);
  EXPECT_FALSE(results().front().isValid());
  // Has to be measured before the settle time, after which the sheet is gone.
  EXPECT_GE(sheetTop(), rest + 130) << "it leaves from where it was let go";
  screen.advance(kSettle);
  EXPECT_EQ(screen.find(u"sheetFrame"), nullptr);
}

TEST_F(OverlaysTest, AFlickOver700PixelsASecondClosesTheSheet) {
  load(u"sheet"_s);
  // At this height even 100 pixels do not close the sheet by distance, so only the speed of the
  // 60-pixel drag can do it.
  openSheetOfHeight(400);
  // 60 pixels in three frames: 1,250 px/s.
  screen.drag(u"sheetDragRegion", QPointF(0, 60), kFrame * 3);
  ASSERT_EQ(results().size(), 1);
  EXPECT_FALSE(results().front().isValid());
}

TEST_F(OverlaysTest, AnUpwardDragLeavesTheSheetAtRest) {
  load(u"sheet"_s);
  openSheetOfHeight(400);
  const qreal rest = sheetTop();
  // This drag moves at 200 px/s and the one below at about 2,083. The second would be fast enough
  // for a flick, so it shows that upward speed does not count as one.
  screen.drag(u"sheetDragRegion", QPointF(0, -100), 500ms);
  EXPECT_EQ(sheetTop(), rest);
  // Quickly upwards, too.
  screen.drag(u"sheetDragRegion", QPointF(0, -100), kFrame * 3);
  screen.advance(kSettle);
  EXPECT_EQ(sheetTop(), rest);
  EXPECT_TRUE(results().isEmpty());
}

TEST_F(OverlaysTest, ADragTheContentRefusesSnapsBack) {
  load(u"guardedSheet"_s);
  open(u"guardedSheet"_s);
  const qreal rest = sheetTop();
  // 300 pixels in 48 ms are 6,250 px/s, past both the distance and the speed limit, so only the
  // content's refusal can keep the sheet open.
  screen.drag(u"sheetDragRegion", QPointF(0, 300), kFrame * 3);
  screen.advance(kSettle);
  EXPECT_EQ(sheetTop(), rest);
  EXPECT_TRUE(results().isEmpty());
}

TEST_F(OverlaysTest, UnderReduceMotionASheetOnlyFadesButFollowsTheFinger) {
  load(u"sheet"_s);
  screen.setReduceMotion(true);
  screen.click(u"opener");
  screen.advance(kFrame * 2);
  QQuickItem* body = screen.item(u"sheetBody");
  EXPECT_LT(body->opacity(), 1);
  // Worked out from the height, because the sheet is still coming in at this point. One that slid
  // would stand lower than this.
  const qreal rest = kCompactWindow.height() - body->height();
  EXPECT_EQ(sheetTop(), rest) << "no slide";
  screen.advance(kSettle);

  QQuickItem* handle = screen.item(u"sheetDragRegion");
  const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, 10)).toPoint();
  // Sends the press and the moves by hand, because the position has to be checked while the finger
  // is still down.
  QTest::mousePress(&screen.window(), Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(&screen.window(), start + QPoint(0, 30));
  QTest::mouseMove(&screen.window(), start + QPoint(0, 60));
  screen.drawFrame();
  // The sheet has moved by the full 60 pixels, with nothing lost to the way a drag needs before it
  // is recognised.
  EXPECT_EQ(sheetTop(), rest + 60);
  QTest::mouseRelease(&screen.window(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 60));
}

// An option's tint is a colour: it still eases under reduce motion.
TEST_F(OverlaysTest, UnderReduceMotionASheetOptionsTintStillEases) {
  load(u"sheet"_s);
  screen.setReduceMotion(true);
  open(u"sheet"_s);
  QQuickItem* box = screen.item(u"arabicOption")->findChild<QQuickItem*>(u"sheetOptionBox"_s);
  // findChild gives null when nothing has that name, and the item is used right below.
  ASSERT_NE(box, nullptr);
  // The hover is passed as a callback, so that the colour can be read both before and after it.
  const PropertyTransition tint = transitionOf(
      screen, box, "color", [this] { screen.hover(u"arabicOption"); }, kFrame * 3, 240ms);
  EXPECT_NE(tint.after, tint.before);
  EXPECT_TRUE(tint.eased());
}

}  // namespace
}  // namespace zelvo::testing
