/*
 * Loads small QML screens holding a progress bar, shimmer skeletons and loaders, then checks what
 * they show, say and animate. A test sets properties on the screen's root, advances time by a
 * chosen amount and reads item properties, accessibility attributes or pixels of a grabbed
 * picture. Advances add up within a test, so an expected phase or width depends on the steps
 * before it. The shimmer tests also hold the clock of the scope item and compare the skeletons
 * with it. Where both languages are covered, a fresh stage gets its language before it loads the
 * screen.
 */
#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <chrono>
#include <cmath>
#include <limits>

#include "shared/widgets/progress/progress_math.h"
#include "shared/widgets/progress/shimmer_clock.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The sum is wrapped in QString so that the call gets a finished string even where operator+
// yields a string builder expression.
QUrl probe(const QString& name) {
  return testsFileUrl(QString(u"shared/widgets/progress/"_s + name));
}

// The property is looked up by name at run time; an item without a `phase` reads as 0, because an
// invalid QVariant converts to 0.
qreal phase(QQuickItem* item) {
  return item->property("phase").toReal();
}

const QColor kAccent(0xFF, 0x7A, 0x3D);

// Whether a turned picture's pixel shows `expected`, allowing for the smoothing of the turn.
bool looksLike(const QColor& actual, const QColor& expected) {
  // Each channel may differ by up to 12, and alpha is not compared. Against the accent's blue of
  // 61, values from 49 to 73 pass.
  return std::abs(actual.red() - expected.red()) <= 12 &&
         std::abs(actual.green() - expected.green()) <= 12 &&
         std::abs(actual.blue() - expected.blue()) <= 12;
}

// ---- Progress bar ----

class ProgressBarTest : public ScreenTest {
 protected:
  QQuickItem* bar() const { return screen.item(u"bar"); }
  // Found by object name anywhere below the bar and dereferenced by the callers, so renaming the
  // fill in the QML breaks these tests at once.
  QQuickItem* fill() const { return bar()->findChild<QQuickItem*>(u"progressFill"_s); }

  // Waits 300 ms, longer than the 240 ms the fill takes, so the width read afterwards is the
  // settled one.
  void show(double value) {
    screen.root()->setProperty("value", value);
    screen.advance(300ms);
  }
};

// Out-of-range values clamp; one that is not a number shows an empty bar and says 0 %, never a
// bar of undefined width.
TEST_F(ProgressBarTest, FillsTheClampedValueAndAnnouncesItsPercentage) {
  screen.load(ScreenSource::file(probe(u"ProgressProbe.qml"_s)));
  EXPECT_EQ(attached(bar(), u"Accessible.role"_s).toInt(), QAccessible::ProgressBar);
  struct Case {
    double value;
    qreal fillWidth;
    QString announced;
  };
  // The track is 200 wide, so 0.35 gives 70 and 0.64 gives 128. The cases run on one screen and
  // each starts from the width the last one left: the not-a-number case begins at 128, so its 0
  // cannot be a leftover.
  const Case cases[] = {
      {0.35, 70, u"35%"_s},
      {1.4, 200, u"100%"_s},
      {-0.2, 0, u"0%"_s},
      {0.64, 128, u"64%"_s},
      {std::numeric_limits<double>::quiet_NaN(), 0, u"0%"_s},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    show(test.value);
    EXPECT_DOUBLE_EQ(fill()->width(), test.fillWidth);
    EXPECT_EQ(attached(bar(), u"Accessible.name"_s).toString(), test.announced);
  }
}

TEST_F(ProgressBarTest, TheFillMovesOver240Milliseconds) {
  screen.load(ScreenSource::file(probe(u"ProgressProbe.qml"_s)));
  screen.root()->setProperty("value", 1.0);
  // 112 ms falls inside the 240 ms move, so the fill must be strictly between empty and full. The
  // next 144 ms bring the total to 256 ms, just past the end.
  screen.advance(112ms);
  EXPECT_GT(fill()->width(), 0);
  EXPECT_LT(fill()->width(), 200);
  screen.advance(144ms);
  EXPECT_DOUBLE_EQ(fill()->width(), 200);
}

// The bar spans x 20..220 at y 20..23: its start end is accent, its far end the bare track.
TEST(ProgressBarDirectionTest, TheFillGrowsFromTheStartEdgeInBothDirections) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    SCOPED_TRACE(language == ScreenLanguage::arabic ? "Arabic" : "English");
    ScreenStage stage;
    stage.setLanguage(language);
    stage.load(ScreenSource::file(probe(u"ProgressProbe.qml"_s)));
    stage.root()->setProperty("value", 0.35);
    stage.advance(300ms);
    const QImage picture = stage.grab();
    // At 0.35 the fill is 70 wide: x 20 to 90 in English, 150 to 220 in Arabic. Both samples lie
    // 10 pixels inside the bar's ends, so exactly one of them falls on the fill.
    const QColor left = picture.pixelColor(30, 21);
    const QColor right = picture.pixelColor(210, 21);
    const bool arabic = language == ScreenLanguage::arabic;
    EXPECT_EQ(arabic ? right : left, kAccent);
    EXPECT_NE(arabic ? left : right, kAccent);
    // The announcement is the same string in both languages; the digits do not change with Arabic.
    EXPECT_EQ(attached(stage.item(u"bar"), u"Accessible.name"_s).toString(), u"35%"_s);
  }
}

// ---- Shimmer clock and skeletons ----

class ShimmerTest : public ScreenTest {
 protected:
  // The two flags are handed over with the load, so they hold from the first binding. The counter
  // is connected afterwards and misses a start that happens during loading; tests that count
  // starts therefore load with both flags off. The assertion ends this helper only, not the test
  // that called it.
  void load(bool firstShown, bool secondMade) {
    screen.load(ScreenSource::file(probe(u"ShimmerProbe.qml"_s)),
                {{u"firstShown"_s, firstShown}, {u"secondMade"_s, secondMade}});
    clock = screen.item(u"scope")->property("clock").value<ShimmerClock*>();
    ASSERT_NE(clock, nullptr);
    QObject::connect(clock, &ShimmerClock::runningChanged, clock, [this] {
      // The signal does not tell a start from a stop, so the state is read and only starts are
      // counted.
      if (clock->running()) {
        ++starts;
      }
    });
  }

  // Advancing by 0 ms lets the screen take in the change without moving the clock; the check that
  // the clock resumes at exactly its stopped value relies on this.
  void set(const char* property, bool value) {
    screen.root()->setProperty(property, value);
    screen.advance(0ms);
  }

  ShimmerClock* clock = nullptr;
  int starts = 0;
};

TEST_F(ShimmerTest, RunsExactlyWhileASkeletonIsShownAndResumesWhereItStopped) {
  load(false, false);
  EXPECT_FALSE(clock->running()) << "no skeleton, no frames";
  screen.advance(1s);
  EXPECT_EQ(clock->value(), 0);

  set("firstShown", true);
  set("secondMade", true);
  EXPECT_EQ(starts, 1) << "two skeletons start the clock once";
  EXPECT_EQ(clock->listenerCount(), 2);
  // The expected values fit a sweep of about 1.4 s: 704 ms is 0.503 of it, and the 144 ms used
  // further down are 0.103. The total run stays near 0.72, so the value never wraps and the
  // greater-than check holds.
  screen.advance(704ms);
  EXPECT_NEAR(clock->value(), 0.5, 0.02);
  EXPECT_EQ(phase(screen.item(u"second")), clock->value())
      << "skeletons follow their scope's clock";

  set("secondMade", false);
  EXPECT_TRUE(clock->running()) << "one skeleton is still shown";
  const qreal before = clock->value();
  screen.advance(160ms);
  EXPECT_GT(clock->value(), before);

  set("firstShown", false);
  EXPECT_FALSE(clock->running());
  const qreal stopped = clock->value();
  screen.advance(10s);
  EXPECT_EQ(clock->value() - stopped, 0) << "a stopped clock does not move";

  set("firstShown", true);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(clock->value(), stopped) << "it resumes from where it stopped";
  screen.advance(144ms);
  EXPECT_NEAR(clock->value(), stopped + 0.1, 0.02);
}

// The skeletons under one scope show its one gradient, which the clock moves: one update a tick
// for all of them, and their pictures sweep together.
TEST_F(ShimmerTest, SkeletonsUnderOneScopeShareOneBandThatTheClockMoves) {
  load(true, true);
  QObject* band = clock->band();
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(clock->band(), band) << "made once";
  // The gradient property carries a script value, so it is unwrapped to the object behind it;
  // comparing pointers then shows whether two skeletons share one band or merely have equal ones.
  const auto gradientOf = [&](QStringView name) {
    return screen.item(name)->property("gradient").value<QJSValue>().toQObject();
  };
  EXPECT_EQ(gradientOf(u"first"), band);
  EXPECT_EQ(gradientOf(u"second"), band);
  EXPECT_NE(gradientOf(u"unscoped"), band);
  EXPECT_NE(gradientOf(u"unscoped"), nullptr) << "its own still band";

  const QImage early = screen.grab();
  screen.advance(704ms);
  EXPECT_EQ(band->property("phase").toReal(), clock->value());
  const QImage later = screen.grab();
  // The rectangles are the first skeleton at y 20 and the second at y 50. Comparing the first with
  // its earlier self shows movement, and comparing the two within one picture shows that they
  // sweep together.
  EXPECT_NE(early.copy(20, 20, 200, 20), later.copy(20, 20, 200, 20)) << "the band moved";
  EXPECT_EQ(later.copy(20, 20, 200, 20), later.copy(20, 50, 200, 20)) << "in step";
}

// With no scope above, a skeleton shows the still frame: the band stands right of the middle, so
// the block's right end is lit and its left end is the bare fill, and nothing moves.
TEST_F(ShimmerTest, WithoutAScopeASkeletonStandsStillAtTheMiddleOfTheSweep) {
  load(false, false);
  QQuickItem* unscoped = screen.item(u"unscoped");
  EXPECT_EQ(attached(unscoped, u"ZvShimmerScope.clock"_s).value<QObject*>(), nullptr);
  EXPECT_EQ(phase(unscoped), 0.5);

  const QImage before = screen.grab();
  // The block spans x 20 to 220 and y 100 to 120, so the samples sit 2 pixels from its left end
  // and 4 from its right. The lit end must exceed the fill's red of 23 by more than 8, which keeps
  // a rounding difference from passing as light.
  EXPECT_EQ(before.pixelColor(22, 110), QColor(0x17, 0x17, 0x1D));
  EXPECT_GT(before.pixelColor(216, 110).red(), 0x17 + 8);
  screen.advance(1s);
  const QImage after = screen.grab();
  EXPECT_EQ(after.copy(20, 100, 200, 20), before.copy(20, 100, 200, 20));
}

TEST_F(ShimmerTest, UnderReduceMotionSkeletonsBreatheInsteadOfShowingTheBand) {
  load(false, false);
  // Reduce motion is switched on before the skeleton appears, so the clock still stands at 0 and
  // the breath begins at its faintest, 0.6. Half a sweep later it reaches full opacity.
  screen.setReduceMotion(true);
  set("firstShown", true);
  QQuickItem* first = screen.item(u"first");
  EXPECT_TRUE(clock->running()) << "the breathing follows the clock";
  EXPECT_DOUBLE_EQ(first->opacity(), 0.6);
  screen.advance(704ms);
  EXPECT_NEAR(first->opacity(), 1, 0.02);
  EXPECT_DOUBLE_EQ(screen.item(u"unscoped")->opacity(), 1) << "still: fully opaque";

  // Row 110 crosses the unscoped block, whose ends differ while a band is drawn; equal colours
  // mean a flat fill.
  const QImage picture = screen.grab();
  EXPECT_EQ(picture.pixelColor(30, 110), picture.pixelColor(210, 110)) << "no band";
  EXPECT_TRUE(attached(first, u"Accessible.ignored"_s).toBool());
}

// ---- Loaders ----

class LoaderTest : public ScreenTest {
 protected:
  void SetUp() override { screen.load(ScreenSource::file(probe(u"LoaderProbe.qml"_s))); }

  const QStringList loaders{u"orbit"_s, u"spinner"_s, u"equalizer"_s, u"liveDot"_s};
};

TEST_F(LoaderTest, EveryLoopStopsWhileItsLoaderIsHidden) {
  // Time runs first so that the phases have left 0; otherwise a loop that never started would look
  // the same as one that stopped.
  screen.advance(96ms);
  for (const QString& name : loaders) {
    EXPECT_GT(phase(screen.item(name)), 0) << name.toStdString();
  }

  screen.root()->setProperty("shown", false);
  // The phases are recorded after the hiding has been taken in, so the second that follows must
  // change none of them.
  screen.advance(0ms);
  std::vector<qreal> hidden;
  for (const QString& name : loaders) {
    hidden.push_back(phase(screen.item(name)));
  }
  screen.advance(1s);
  for (qsizetype i = 0; i < loaders.size(); ++i) {
    EXPECT_EQ(phase(screen.item(loaders[i])), hidden[static_cast<std::size_t>(i)])
        << loaders[i].toStdString();
  }

  screen.root()->setProperty("shown", true);
  screen.advance(96ms);
  for (const QString& name : loaders) {
    EXPECT_GT(phase(screen.item(name)), 0) << name.toStdString();
  }
}

// The orbit loader and the spinner keep turning; the equaliser and the live dot park at the middle
// of their loops, the dot without its ping, and go on once reduce motion is off again.
TEST_F(LoaderTest, ReduceMotionParksTheEqualizerAndTheLiveDot) {
  screen.setReduceMotion(true);
  screen.advance(0ms);
  const qreal orbit = phase(screen.item(u"orbit"));
  const qreal spinner = phase(screen.item(u"spinner"));
  screen.advance(160ms);
  // A greater phase proves turning only while the loop does not wrap, so the 160 ms step has to
  // stay short against both loops.
  EXPECT_GT(phase(screen.item(u"orbit")), orbit);
  EXPECT_GT(phase(screen.item(u"spinner")), spinner);
  EXPECT_EQ(phase(screen.item(u"equalizer")), 0.5);
  EXPECT_EQ(phase(screen.item(u"liveDot")), 0.5);
  EXPECT_FALSE(screen.item(u"liveDotPing")->isVisible());
  for (int bar = 0; bar < 3; ++bar) {
    // The expected heights come from the shared formula at phase 0.5, so this checks that the bars
    // follow the parked phase, not the formula itself.
    EXPECT_DOUBLE_EQ(screen.item(QString(u"equalizerBar"_s + QString::number(bar)))->height(),
                     progress::equalizerBarHeight(0.5, bar, 12))
        << bar;
  }

  screen.setReduceMotion(false);
  screen.advance(96ms);
  EXPECT_NE(phase(screen.item(u"equalizer")), 0.5);
  EXPECT_TRUE(screen.item(u"liveDotPing")->isVisible());
}

// The spinner's arc is drawn once and turned: its gap (a quarter of the ring, facing right at the
// start of the loop) turns clockwise with the loop.
TEST_F(LoaderTest, TheSpinnerTurnsItsDrawnArc) {
  QQuickItem* spinner = screen.item(u"spinner");
  // The point (20, 20) is taken as the spinner's centre, and mapping it to the scene gives the
  // coordinates of the grabbed picture.
  const QPointF centre = spinner->mapToScene(QPointF(20, 20));
  // The picture's colour on the ring's middle line at `turn` (0 to 1) clockwise from the right.
  const auto onRing = [&](const QImage& picture, double turn) {
    // The picture's y axis points down, so a growing angle runs clockwise: a turn of 0.25 lands 18
    // pixels straight below the centre. Turns above 1, such as 0.8 + 0.5, need no wrapping because
    // sine and cosine repeat.
    const double angle = turn * 2 * M_PI;
    return picture.pixelColor(qRound(centre.x() + 18 * std::cos(angle)),
                              qRound(centre.y() + 18 * std::sin(angle)));
  };
  // The steps add up to 32, 256 and 576 ms, which samples the ring at three different angles.
  for (const auto step : {32ms, 224ms, 320ms}) {
    screen.advance(step);
    const double turn = phase(spinner);
    SCOPED_TRACE(turn);
    const QImage picture = screen.grab();
    // The gap reaches an eighth of a turn to either side of its middle, so the point a quarter
    // turn further on lies clearly on the stroke, away from the smoothed ends.
    EXPECT_TRUE(looksLike(onRing(picture, turn), Qt::black)) << "the gap";
    EXPECT_TRUE(looksLike(onRing(picture, turn + 0.5), kAccent)) << "the stroke opposite";
    EXPECT_TRUE(looksLike(onRing(picture, turn + 0.25), kAccent)) << "the stroke below the gap";
  }
}

TEST(LoaderLanguageTest, LoadersSpeakInTheInterfaceLanguage) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    ScreenStage stage;
    stage.setLanguage(language);
    stage.load(ScreenSource::file(probe(u"LoaderProbe.qml"_s)));
    const bool arabic = language == ScreenLanguage::arabic;
    const QString loading = arabic ? u"جارٍ التحميل"_s : u"Loading"_s;
    EXPECT_EQ(attached(stage.item(u"orbit"), u"Accessible.name"_s).toString(), loading);
    EXPECT_EQ(attached(stage.item(u"spinner"), u"Accessible.name"_s).toString(), loading);
    EXPECT_EQ(attached(stage.item(u"equalizer"), u"Accessible.name"_s).toString(),
              arabic ? u"يُعرض الآن"_s : u"Now playing"_s);
    EXPECT_EQ(attached(stage.item(u"orbit"), u"Accessible.role"_s).toInt(), QAccessible::Indicator);
  }
}

}  // namespace
}  // namespace zelvo::testing
