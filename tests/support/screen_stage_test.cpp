/*
 * Loads small probe screens on a stage, drives them with synthetic input and virtual time, then
 * reads the outcome from QML properties, the stage's clock or recorded events. Tests on a fixture
 * find the screen already loaded by SetUp and have it closed by ScreenTest's TearDown. The others
 * build their own stage, because what they check happens before, during or after loading, or needs
 * a probe of its own. One stage may exist at a time, so a test that uses two ends the first in an
 * inner block. Exact comparisons of positions and times hold because the clock moves by the spans
 * the tests ask for.
 */
#include <QColor>
#include <QFile>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "core/time/scheduler.h"
#include "core/time/time_providers.h"
#include "shared/widgets/overlays/overlay_stack.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// A fake service as screens meet them: rings a second after it is made, and counts a press held
// for half a second as held, both on the stage's scheduler.
class FakeAlarm : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool ringing READ ringing NOTIFY ringingChanged)

 public:
  // ringing_ is declared after ring_ and so initialised after it: a callback run inside this
  // constructor would have its true overwritten by false. The scheduler must wait for time to
  // advance before it fires.
  explicit FakeAlarm(Scheduler& scheduler)
      : scheduler_(scheduler), ring_(scheduler.singleShot(1s, [this] {
          ringing_ = true;
          // Emitted after the flag changes, since a binding woken by the signal reads ringing() at
          // once.
          Q_EMIT ringingChanged();
        })) {}

  bool ringing() const { return ringing_; }
  bool held() const { return held_; }

  // Starts a half-second timer that release() cancels, so held_ turns true when 500 ms of virtual
  // time pass in between. Nothing sets it back to false: a test must check for "not held" before
  // its first long press.
  Q_INVOKABLE void press() {
    hold_ = scheduler_.singleShot(500ms, [this] { held_ = true; });
  }
  Q_INVOKABLE void release() { hold_.cancel(); }

 Q_SIGNALS:
  void ringingChanged();

 private:
  // Must outlive the alarm. It does on a stage, whose owned objects are declared after its
  // providers and so destroyed before them.
  Scheduler& scheduler_;
  TimerHandle ring_;
  TimerHandle hold_;
  bool ringing_ = false;
  bool held_ = false;
};

// Initialised before main runs, so testsFileUrl has to work without an application object.
const QUrl kProbe = testsFileUrl(u"support/screen_fixtures/StageProbe.qml");
const QUrl kLetGoProbe = testsFileUrl(u"support/screen_fixtures/LetGoProbe.qml");

class ScreenStageTest : public ScreenTest {
 protected:
  void SetUp() override {
    // Comes before load(), so that the probe's bindings find `alarm` when they are first
    // evaluated.
    screen.setContextObject(u"alarm"_s, &alarm);
    screen.load(ScreenSource::file(kProbe), {{u"title"_s, u"Probe"_s}});
  }

  // Made as the fixture is constructed, before SetUp. The alarm's second counts from here, and the
  // timing tests rely on load() not moving the clock.
  FakeAlarm& alarm = screen.make<FakeAlarm>(screen.providers().get(schedulerProvider));
};

TEST_F(ScreenStageTest, LoadsWithInitialPropertiesAndFillsTheWindow) {
  EXPECT_EQ(screen.item(u"title")->property("text").toString(), u"Probe"_s);
  EXPECT_EQ(screen.root()->size(), QSizeF(kCompactWindow));

  screen.resize(kExpandedWindow);
  EXPECT_EQ(screen.root()->size(), QSizeF(kExpandedWindow));
}

TEST_F(ScreenStageTest, FindsItemsByNameAndNamesTheOneMissing) {
  EXPECT_EQ(screen.findAll(u"cell").size(), 3u);
  EXPECT_EQ(screen.find(u"nothing"), nullptr);
  // Caught by hand rather than with EXPECT_THROW because the message is checked too.
  try {
    screen.item(u"nothing");
    FAIL() << "a missing item is an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "no item named \"nothing\" on the screen");
  }
}

TEST_F(ScreenStageTest, ClicksAndKeysArriveAsAUsersWould) {
  screen.click(u"tapTarget");
  screen.click(u"tapTarget");
  // Mixes Latin, Arabic and an emoji that takes two UTF-16 units, so splitting the text into
  // single units on the way would damage it.
  screen.type(u"abc قناة 📺"_s);
  screen.pressKey(Qt::Key_Return);

  EXPECT_EQ(screen.root()->property("taps").toInt(), 2);
  EXPECT_EQ(screen.root()->property("submitted").toString(), u"abc قناة 📺"_s);
}

// The alarm rings at 999 + 1 = 1000 ms and the slide starts at that moment, still at 0. After 200
// of its 400 ms it stands at 100 of 200. Neither 999 nor 200 is a multiple of the 16 ms frame, so
// advance() must land exactly on the span asked for and not round up to a whole frame.
TEST_F(ScreenStageTest, TimersAndAnimationsMoveTogetherOnVirtualTime) {
  QQuickItem* slider = screen.item(u"slider");
  screen.advance(999ms);
  EXPECT_FALSE(alarm.ringing());

  screen.advance(1ms);
  ASSERT_TRUE(alarm.ringing());
  EXPECT_EQ(slider->x(), 0);

  screen.advance(200ms);
  EXPECT_EQ(slider->x(), 100) << "halfway through the 400 ms slide";

  screen.advance(200ms);
  EXPECT_EQ(slider->x(), 200);
  EXPECT_EQ(screen.time().clock().now(), ScreenStage::kStart.addMSecs(1400));
}

// A click lets less than 500 ms pass between press and release; the 600 ms hold goes past the
// alarm's threshold by 100 ms.
TEST_F(ScreenStageTest, LongPressHoldsForVirtualTime) {
  screen.click(u"tapTarget");
  EXPECT_FALSE(alarm.held());

  screen.longPress(u"tapTarget", 600ms);
  EXPECT_TRUE(alarm.held());
}

TEST_F(ScreenStageTest, ArabicMirrorsTheLayout) {
  EXPECT_EQ(screen.item(u"startAligned")->x(), 0);

  screen.setLanguage(ScreenLanguage::arabic);
  // 390 - 50 = 340: the item's x is now counted from the other side of the window.
  EXPECT_EQ(screen.item(u"startAligned")->x(), kCompactWindow.width() - 50);
}

const QUrl kInputProbe = testsFileUrl(u"support/screen_fixtures/InputProbe.qml");

// An item let go of with deleteLater while it animates goes with its stage, before the engine that
// made it: no event loop runs between two tests, and the next stage's animation driver would step
// its animation onto an item whose engine is gone.
TEST(ScreenStageEndTest, ItemsLetGoOfLaterGoWithTheirStage) {
  // Becomes null when the item is destroyed. It is declared outside the block so that it can be
  // read after the stage has gone.
  QPointer<QObject> spinner;
  {
    ScreenStage stage;
    stage.load(ScreenSource::file(kLetGoProbe));
    auto* item = stage.root()->property("spinner").value<QQuickItem*>();
    ASSERT_NE(item, nullptr);
    // As a list's delegate model lets go of a delegate.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // With neither a visual nor a QObject parent, the item is no longer destroyed along with the
    // screen; what remains is its pending deleteLater.
    item->setParentItem(nullptr);
    item->setParent(nullptr);
    item->deleteLater();
    spinner = item;
    stage.advance(100ms);
    // If the item had already gone here, the check after the block would say nothing about the
    // stage's destructor.
    ASSERT_FALSE(spinner.isNull()) << "no event loop has run";
  }
  EXPECT_TRUE(spinner.isNull());
  // Steps a new animation driver, which would touch the spinner's animation if it had survived.
  ScreenStage next;
  next.advance(100ms);
}

class ScreenStageInputTest : public ScreenTest {
 protected:
  void SetUp() override { screen.load(ScreenSource::file(kInputProbe), {}, kMediumWindow); }

  // A name the root does not have gives an invalid QVariant, which converts to 0, false or an
  // empty string.
  QVariant read(const char* property) const { return screen.root()->property(property); }
};

TEST_F(ScreenStageInputTest, FindsAndTouchesItemsInsidePopups) {
  screen.click(u"popupButton");
  EXPECT_EQ(read("popupTaps").toInt(), 1);
}

TEST_F(ScreenStageInputTest, APointerOnACoveredItemNamesWhatCoversIt) {
  try {
    screen.click(u"coveredTarget");
    FAIL() << "a covered item cannot be clicked";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "\"coveredTarget\" is not under the pointer at (270, 30): \"scrim\" is");
  }
  // The check under the pointer comes before any event is sent, so the refused click leaves no
  // trace.
  EXPECT_EQ(read("coveredTaps").toInt(), 0);
}

TEST_F(ScreenStageInputTest, ScrollsALongListUntilARowIsShownAndTapsIt) {
  EXPECT_EQ(screen.find(u"row_120"), nullptr) << "far down the list, not made yet";

  screen.click(screen.scrollUntilShown(u"list", u"row_120"));
  EXPECT_EQ(read("tappedRow").toInt(), 120);
  // Three notches instead of the default 200 let the failing search end quickly.
  EXPECT_THROW(screen.scrollUntilShown(u"list", u"row_9999", {0, -120}, 3), std::runtime_error);
}

TEST_F(ScreenStageInputTest, AFlickedListGlidesOnVirtualTime) {
  QQuickItem* list = screen.item(u"list");
  screen.flick(list, QPointF(0, -200));
  const qreal released = list->property("contentY").toReal();
  // Dragging up by 200 raises contentY, but by less than 200, because the list starts to follow
  // after the drag threshold.
  EXPECT_GT(released, 100) << "the list follows the finger past the drag threshold";
  EXPECT_TRUE(list->property("moving").toBool());

  screen.advance(100ms);
  EXPECT_GT(list->property("contentY").toReal(), released) << "it goes on after the finger";
  screen.advance(5s);
  EXPECT_FALSE(list->property("moving").toBool());
  // -1 stands for no row tapped, as 0 could be a row.
  EXPECT_EQ(read("tappedRow").toInt(), -1) << "a flick is not a tap";
}

TEST_F(ScreenStageInputTest, TheWheelScrollsTheListUnderThePointer) {
  screen.wheel(u"list");
  screen.advance(1s);
  EXPECT_GT(screen.item(u"list")->property("contentY").toReal(), 0);
}

TEST_F(ScreenStageInputTest, HoverComesAndGoes) {
  screen.hover(u"hoverTarget");
  EXPECT_TRUE(read("hovered").toBool());
  screen.hoverAway();
  EXPECT_FALSE(read("hovered").toBool());
}

TEST_F(ScreenStageInputTest, TouchArrivesFromATouchScreen) {
  screen.touchTap(u"touchTarget");
  EXPECT_EQ(read("tapDevice").toString(), u"touch"_s);
  screen.click(u"touchTarget");
  EXPECT_EQ(read("tapDevice").toString(), u"mouse"_s);
}

TEST_F(ScreenStageInputTest, TabVisitsTheFocusChainInOrder) {
  EXPECT_EQ(screen.focusedItem(), nullptr);
  // Starting without focus, Tab visits first, second, third and then first again. That repeat ends
  // the walk and is not listed, which is why focus rests on `first` afterwards.
  EXPECT_EQ(screen.tabOrder(), (QStringList{u"first"_s, u"second"_s, u"third"_s}));
  EXPECT_EQ(screen.focusedItem(), screen.item(u"first"));
}

TEST_F(ScreenStageInputTest, TextFromAnInputMethodIsCommittedToTheFocusedField) {
  EXPECT_THROW(screen.commitText(u"x"_s), std::runtime_error) << "nothing has focus";
  screen.click(u"field");
  screen.commitText(u"مرحبا 👋"_s);
  EXPECT_EQ(screen.item(u"field")->property("text").toString(), u"مرحبا 👋"_s);
}

TEST_F(ScreenStageInputTest, ReduceMotionAndPureBlackSwitchWhileTheScreenIsShown) {
  screen.setReduceMotion(true);
  EXPECT_TRUE(read("reduceMotion").toBool());
  screen.setReduceMotion(false);
  EXPECT_FALSE(read("reduceMotion").toBool());

  screen.setPureBlack(true);
  EXPECT_EQ(read("canvas").value<QColor>(), QColor(Qt::black));
}

// Records the mouse events it takes: their kind, where they arrive in the window and when.
class PointerRecorder : public QQuickItem {
  Q_OBJECT

 public:
  struct Event {
    QEvent::Type type;
    QPointF position;
    quint64 timestamp;
  };

  // A QQuickItem accepts no mouse buttons by default and would get no presses.
  PointerRecorder() { setAcceptedMouseButtons(Qt::LeftButton); }

  const std::vector<Event>& events() const { return events_; }

 protected:
  // Leaving the event accepted makes the item the mouse grabber, so moves and the release still
  // arrive once the pointer has left it.
  void mousePressEvent(QMouseEvent* event) override { record(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { record(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { record(*event); }

 private:
  // Copies the values, as the event does not outlive its handler. Scene positions keep the points
  // comparable with the drag's offset in the window.
  void record(const QMouseEvent& event) {
    events_.push_back({event.type(), event.scenePosition(), event.timestamp()});
  }

  std::vector<Event> events_;
};

// The recorder's centre is (100 + 50, 200 + 50) = (150, 250). 160 ms make ten 16 ms frames, so
// each move adds (3, 12) and the last ends at (180, 370), below the item's bottom edge at 300. One
// press, ten moves and one release give 12 events.
TEST(ScreenStageDrag, MovesInFramesOfVirtualTimeAndReleasesWhereItEnds) {
  qmlRegisterType<PointerRecorder>("ZelvoStageTest", 1, 0, "PointerRecorder");
  QTemporaryDir folder;
  QFile probe(folder.filePath(u"DragProbe.qml"_s));
  ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
  probe.write(
      "import QtQuick\nimport ZelvoStageTest\n"
      "Item { PointerRecorder { objectName: \"recorder\"; x: 100; y: 200; width: 100; height: 100 "
      "} }\n");
  probe.close();
  ScreenStage stage;
  stage.load(ScreenSource::file(QUrl::fromLocalFile(probe.fileName())));
  const auto* recorder = qobject_cast<PointerRecorder*>(stage.item(u"recorder"));

  stage.drag(u"recorder", QPointF(30, 120), 160ms);
  const std::vector<PointerRecorder::Event>& events = recorder->events();
  // Asserted, since the loop below indexes up to events[10].
  ASSERT_EQ(events.size(), 12u) << "a press, one move a frame and the release";
  EXPECT_EQ(events.front().type, QEvent::MouseButtonPress);
  EXPECT_EQ(events.front().position, QPointF(150, 250));
  for (size_t move = 1; move <= 10; ++move) {
    EXPECT_EQ(events[move].type, QEvent::MouseMove);
    EXPECT_EQ(events[move].position, QPointF(150 + 3 * qreal(move), 250 + 12 * qreal(move)));
    EXPECT_EQ(events[move].timestamp - events.front().timestamp, 16 * move);
  }
  EXPECT_EQ(events.back().type, QEvent::MouseButtonRelease);
  EXPECT_EQ(events.back().position, QPointF(180, 370));
  // The release shares the last move's time: a later stamp would look like a pause before letting
  // go.
  EXPECT_EQ(events.back().timestamp, events[10].timestamp);
  EXPECT_EQ(stage.time().clock().now(), ScreenStage::kStart.addMSecs(160));
}

TEST(ScreenStageOverlays, DialogsShowAboveTheScreenAndAreFoundByName) {
  ScreenStage stage;
  stage.load(ScreenSource::file(kInputProbe));
  QQmlComponent dialog(&stage.engine());
  // Declared after the stage, so the component is destroyed before the engine it uses.
  dialog.setData(
      "import QtQuick\nimport Zelvo\n"
      "ZvDialog { objectName: \"probeDialog\"; icon: ZvIcons.info; title: \"Probe\" }\n",
      QUrl(u"qrc:/zelvo/screen_stage_test/ProbeDialog.qml"_s));
  stage.providers().get(overlayStackProvider).show(OverlayEntry::Kind::dialog, &dialog, {}, {});
  stage.advance(500ms);

  EXPECT_NE(stage.find(u"probeDialog"), nullptr);
  try {
    stage.click(u"first");
    FAIL() << "the dialog's scrim covers the screen";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "\"first\" is not under the pointer at (270, 230): \"scrimInput\" is");
  }
}

TEST(ScreenStageLanguage, FollowsTheSystemsLanguagesUntilTheLanguageIsResolved) {
  ScreenStage stage;
  stage.setSystemLanguages({u"ar-EG"_s, u"en-US"_s});
  stage.load(ScreenSource::file(kInputProbe));
  EXPECT_TRUE(stage.root()->property("rightToLeft").toBool());
  // Loading has resolved the language, so a change now is refused instead of being silently
  // ignored.
  EXPECT_THROW(stage.setSystemLanguages({u"en-US"_s}), std::logic_error);
}

TEST(ScreenStageLoading, LoadsModuleTypesByNameAndReportsQmlErrors) {
  {
    ScreenStage stage;
    EXPECT_EQ(stage.load(ScreenSource::type(u"ZelvoApp"_s))->objectName(), u"zelvoApp"_s);
  }
  ScreenStage broken;
  EXPECT_THROW(broken.load(ScreenSource::type(u"NoSuchScreen"_s)), std::runtime_error);
  // Uses the same stage again: a load that failed does not count as its one screen.
  EXPECT_THROW(broken.load(ScreenSource::file(QUrl::fromLocalFile(u"/nonexistent/Missing.qml"_s))),
               std::runtime_error);
}

}  // namespace
}  // namespace zelvo::testing

#include "screen_stage_test.moc"
