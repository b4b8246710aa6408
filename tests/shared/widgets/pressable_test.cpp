#include "shared/widgets/pressable.h"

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

class PressableTest : public ScreenTest {
 protected:
  void SetUp() override { screen.load(ScreenSource::file(kPressables)); }

  int count(const char* property) const { return screen.root()->property(property).toInt(); }

  ZvInteraction interaction(QStringView name) const {
    return screen.item(name)->property("interaction").value<ZvInteraction>();
  }
};

TEST_F(PressableTest, AClickTapsWithoutShowingFocus) {
  screen.click(u"tapOnly");
  EXPECT_EQ(count("taps"), 1);
  EXPECT_FALSE(interaction(u"tapOnly").focused);
  EXPECT_FALSE(interaction(u"tapOnly").pressed);
}

// Tab reaches only what acts, and draws a 2-pixel light ring 3 pixels outside the focused control.
TEST_F(PressableTest, TabFocusShowsTheRingOutsideTheControl) {
  EXPECT_EQ(screen.tabOrder(), (QStringList{u"tapOnly"_s, u"holdOnly"_s}));
  ASSERT_EQ(screen.focusedItem(), screen.item(u"tapOnly"));
  EXPECT_TRUE(interaction(u"tapOnly").focused);

  const QImage picture = screen.grab();
  const int middle = 20 + 20;  // the control's vertical centre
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
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
  QCoreApplication::sendEvent(&screen.window(), &repeat);
  EXPECT_EQ(count("taps"), 5);
  EXPECT_FALSE(interaction(u"tapOnly").pressed) << "keys never press";
}

TEST_F(PressableTest, WithOnlyALongPressKeysDoNothingAndAHoldFiresAt500Milliseconds) {
  screen.pressKey(Qt::Key_Tab);
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), screen.item(u"holdOnly"));
  screen.pressKey(Qt::Key_Return);
  screen.pressKey(Qt::Key_Space);
  EXPECT_EQ(count("longPresses"), 0);
  EXPECT_EQ(count("taps"), 0);

  screen.longPress(u"holdOnly", 499ms);
  EXPECT_EQ(count("longPresses"), 0);
  screen.longPress(u"holdOnly", 500ms);
  EXPECT_EQ(count("longPresses"), 1);
}

TEST_F(PressableTest, APressShrinksTheControlUnlessMotionIsReduced) {
  screen.longPress(u"tapOnly", 300ms);
  EXPECT_DOUBLE_EQ(screen.root()->property("smallestScale").toReal(), 0.97);
  EXPECT_EQ(count("taps"), 1) << "a held press without a long-press handler still taps";
  screen.advance(300ms);
  EXPECT_EQ(screen.item(u"tapOnly")->scale(), 1);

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
  EXPECT_EQ(interaction(u"inert"), ZvInteraction{});
}

TEST_F(PressableTest, WithoutAHandlerItIsDimmedAndTakesNoInput) {
  QQuickItem* inert = screen.item(u"inert");
  EXPECT_DOUBLE_EQ(inert->opacity(), 0.4);
  EXPECT_DOUBLE_EQ(screen.item(u"tapOnly")->opacity(), 1);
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
  screen.advance(16ms);
  EXPECT_TRUE(interaction(u"inert").enabled);
  screen.click(inert);
  EXPECT_EQ(taps, 1);

  QObject::disconnect(connection);
  screen.advance(16ms);
  EXPECT_EQ(interaction(u"inert"), ZvInteraction{});
  EXPECT_DOUBLE_EQ(inert->opacity(), 0.4);
}

TEST_F(PressableTest, AssistiveTechnologyReadsAButtonAndCanPressIt) {
  QQuickItem* play = screen.item(u"tapOnly");
  const auto attached = [&](const QString& property) {
    return QQmlProperty(play, property, qmlContext(play)).read();
  };
  EXPECT_EQ(attached(u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(u"Accessible.name"_s).toString(), u"Play"_s);
  QMetaObject::invokeMethod(play, "activate");
  EXPECT_EQ(count("taps"), 1);
}

}  // namespace
}  // namespace zelvo::testing
