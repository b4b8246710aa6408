#include "features/player/layers/player_gesture_surface.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointingDevice>
#include <QStringList>
#include <QStyleHints>
#include <QTest>
#include <chrono>
#include <functional>
#include <ostream>

#include "support/qstringlist_printer.h"
#include "support/screen_test.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

using std::chrono::milliseconds;
using testing::kFrame;
using testing::ScreenSource;

QPointingDevice& touchScreen() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return *device;
}

QString pointText(qreal x, qreal y) {
  return u"%1,%2"_s.arg(qRound(x)).arg(qRound(y));
}

// A gesture surface filling a 390 × 844 window (centre 195,422), whose signals are written down
// as they come.
class PlayerGestureSurfaceTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    surface = qobject_cast<PlayerGestureSurface*>(
        screen.load(ScreenSource::type(u"PlayerGestureSurface"_s)));
    ASSERT_NE(surface, nullptr);
    QObject::connect(surface, &PlayerGestureSurface::tapUp, [this](qreal x, qreal y, bool mouse) {
      seen << u"tap %1 %2"_s.arg(pointText(x, y), mouse ? u"mouse"_s : u"touch"_s);
    });
    QObject::connect(
        surface, &PlayerGestureSurface::doubleTap, [this](qreal x, qreal y, bool mouse) {
          seen << u"double %1 %2"_s.arg(pointText(x, y), mouse ? u"mouse"_s : u"touch"_s);
        });
    QObject::connect(surface, &PlayerGestureSurface::scaleStart,
                     [this](qreal x, qreal y, int count) {
                       seen << u"start %1 ×%2"_s.arg(pointText(x, y)).arg(count);
                     });
    QObject::connect(surface, &PlayerGestureSurface::scaleUpdate,
                     [this](qreal x, qreal y, int count, qreal scale) {
                       updates << u"update %1 ×%2"_s.arg(pointText(x, y)).arg(count);
                       lastScale = scale;
                     });
    QObject::connect(surface, &PlayerGestureSurface::scaleEnd, [this] { seen << u"end"_s; });
    QObject::connect(surface, &PlayerGestureSurface::wheel,
                     [this](int delta) { seen << u"wheel %1"_s.arg(delta); });
    QObject::connect(surface, &PlayerGestureSurface::hovered, [this] { ++hovers; });
  }

  static milliseconds doubleClickInterval() {
    return milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  }

  // A left click at a point of the window, outside the stage's own clicks.
  void clickAt(QPoint point) {
    QTest::mouseClick(&screen.window(), Qt::LeftButton, Qt::NoModifier, point);
  }

  PlayerGestureSurface* surface = nullptr;
  QStringList seen;
  QStringList updates;
  qreal lastScale = 0;
  int hovers = 0;
};

TEST_F(PlayerGestureSurfaceTest, ASingleTapWaitsOutTheDoubleClickInterval) {
  screen.click(surface);
  screen.advance(doubleClickInterval() - kFrame);
  EXPECT_EQ(seen, QStringList()) << "a second press could still come";
  screen.advance(kFrame * 2);
  EXPECT_EQ(seen, QStringList{u"tap 195,422 mouse"_s});

  screen.touchTap(surface);
  screen.advance(doubleClickInterval() + kFrame);
  EXPECT_EQ(seen, (QStringList{u"tap 195,422 mouse"_s, u"tap 195,422 touch"_s}));
}

TEST_F(PlayerGestureSurfaceTest, ASecondPressWithinTheIntervalIsADoubleTapAndNoTap) {
  const struct {
    const char* name;
    std::function<void()> taps;
    QStringList seen;
  } cases[] = {
      {"double click",
       [this] {
         screen.click(surface);
         screen.advance(doubleClickInterval() - kFrame * 2);
         screen.click(surface);
       },
       {u"double 195,422 mouse"_s}},
      {"double touch tap",
       [this] {
         screen.touchTap(surface);
         screen.touchTap(surface);
       },
       {u"double 195,422 touch"_s}},
      {"two clicks further apart than the interval",
       [this] {
         screen.click(surface);
         screen.advance(doubleClickInterval() + kFrame);
         screen.click(surface);
       },
       {u"tap 195,422 mouse"_s, u"tap 195,422 mouse"_s}},
      {"two quick clicks far apart",
       [this] {
         clickAt({40, 100});
         clickAt({300, 700});
       },
       {u"tap 40,100 mouse"_s, u"tap 300,700 mouse"_s}},
      {"a touch tap then a click",
       [this] {
         screen.touchTap(surface);
         screen.click(surface);
       },
       {u"tap 195,422 touch"_s, u"tap 195,422 mouse"_s}},
      {"three quick clicks",
       [this] {
         for (int click = 0; click < 3; ++click) {
           screen.click(surface);
         }
       },
       {u"double 195,422 mouse"_s, u"tap 195,422 mouse"_s}},
  };
  for (const auto& c : cases) {
    seen.clear();
    c.taps();
    screen.advance(doubleClickInterval() * 2);
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

// Touch and pen drags past the threshold are gestures; a mouse drag is none, and no tap either. A
// pen taps as a finger does.
TEST_F(PlayerGestureSurfaceTest, ADragPastTheThresholdIsAGestureOfTouchAndPenOnly) {
  const int threshold = QGuiApplication::styleHints()->startDragDistance();
  const struct {
    const char* name;
    void (testing::ScreenStage::*drag)(QQuickItem*, QPointF, milliseconds);
    QString tapKind;
    bool gestures;
  } cases[] = {
      {"mouse", &testing::ScreenStage::drag, u"mouse"_s, false},
      {"touch", &testing::ScreenStage::touchDrag, u"touch"_s, true},
      {"pen", &testing::ScreenStage::penDrag, u"touch"_s, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    updates.clear();
    (screen.*c.drag)(surface, QPointF(0, threshold / 2), kFrame * 2);
    screen.advance(doubleClickInterval() + kFrame);
    EXPECT_EQ(seen, QStringList{u"tap 195,%1 %2"_s.arg(422 + threshold / 2).arg(c.tapKind)})
        << "a press that stayed within the threshold taps";

    seen.clear();
    (screen.*c.drag)(surface, QPointF(-100, 0), kFrame * 10);
    screen.advance(doubleClickInterval() + kFrame);
    if (!c.gestures) {
      EXPECT_EQ(seen, QStringList());
      EXPECT_EQ(updates, QStringList());
      continue;
    }
    ASSERT_EQ(seen.size(), 2) << seen.join(u" | "_s).toStdString();
    EXPECT_TRUE(seen[0].startsWith(u"start "_s) && seen[0].endsWith(u",422 ×1"_s))
        << seen[0].toStdString();
    EXPECT_EQ(seen[1], u"end"_s);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.last(), u"update 95,422 ×1"_s);
    EXPECT_EQ(lastScale, 1);
  }
}

TEST_F(PlayerGestureSurfaceTest, TwoFingersSpreadingScaleUpAroundTheirCentre) {
  QWindow* window = &screen.window();
  QTest::touchEvent(window, &touchScreen())
      .press(0, {145, 422}, window)
      .press(1, {245, 422}, window);
  for (int step = 1; step <= 10; ++step) {
    QTest::touchEvent(window, &touchScreen())
        .move(0, {145 - step * 5, 422}, window)
        .move(1, {245 + step * 5, 422}, window);
  }
  QTest::touchEvent(window, &touchScreen())
      .release(0, {95, 422}, window)
      .release(1, {295, 422}, window);
  screen.advance(doubleClickInterval() + kFrame);
  EXPECT_EQ(seen, (QStringList{u"start 195,422 ×2"_s, u"end"_s}));
  ASSERT_FALSE(updates.isEmpty());
  EXPECT_EQ(updates.last(), u"update 195,422 ×2"_s);
  EXPECT_DOUBLE_EQ(lastScale, 2.0) << "the span went from 50 to 100";
}

TEST_F(PlayerGestureSurfaceTest, WheelTurnsReportTheirVerticalDeltaWithQtsSign) {
  screen.wheel(surface, {0, 120});
  screen.wheel(surface, {0, -120});
  screen.wheel(surface, {120, 0});
  screen.advance(kFrame);
  EXPECT_EQ(seen, (QStringList{u"wheel 120"_s, u"wheel -120"_s}))
      << "up is positive; a horizontal turn is not reported";
}

TEST_F(PlayerGestureSurfaceTest, MouseMovementReportsHovering) {
  screen.touchTap(surface);
  EXPECT_EQ(hovers, 0) << "a touch does not hover";
  // From outside the window: where the pointer last was depends on the cases run before.
  screen.hoverAway();
  screen.hover(surface);
  EXPECT_GT(hovers, 0);
  screen.advance(doubleClickInterval() + kFrame);
  EXPECT_EQ(seen, QStringList{u"tap 195,422 touch"_s}) << "hovering is no tap";
}

}  // namespace
}  // namespace zelvo
