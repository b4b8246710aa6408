/*
 * Checks the arithmetic behind the scrub bar and the model that turns pointer positions into
 * seeks, with no screen involved. The first tests call the plain functions for fractions,
 * clamping, time left and bubble placement with tables of edge cases. The later ones feed a model
 * a track width, a position and a duration, then drag, tap or step it, and compare the signals it
 * sends and the texts and widths it shows. The duration may be zero while it is not yet known, and
 * several cases pin down what happens then.
 */
#include "features/player/chrome/scrub_bar_model.h"

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(ScrubMathTest, FractionsPositionsAndClamps) {
  struct Case {
    qint64 at;
    qint64 total;
    double fraction;
  };
  // A total of zero or less gives 0 rather than a division by it, and positions outside the length
  // are held to 0 or 1.
  const Case fractions[] = {
      {0, 0, 0},         {5'000, 0, 0},   {5'000, -1, 0},    {250, 1'000, 0.25},
      {1'500, 1'000, 1}, {-20, 1'000, 0}, {1'000, 1'000, 1},
  };
  for (const Case& test : fractions) {
    SCOPED_TRACE(QString(u"%1 of %2"_s.arg(test.at).arg(test.total)).toStdString());
    EXPECT_DOUBLE_EQ(scrub_math::fraction(test.at, test.total), test.fraction);
  }

  // 0.5 × 1'001 is 500.5.
  EXPECT_EQ(scrub_math::positionAt(0.5, 1'001), 501) << "half a millisecond rounds up";
  EXPECT_EQ(scrub_math::positionAt(0.37, 7'200'000), 2'664'000);
  EXPECT_EQ(scrub_math::positionAt(0.8, 0), 0) << "an unknown duration gives the start";

  EXPECT_EQ(scrub_math::clampPosition(-1, 9'000), 0);
  EXPECT_EQ(scrub_math::clampPosition(9'500, 9'000), 9'000);
  EXPECT_EQ(scrub_math::clampPosition(4'000, 9'000), 4'000);
}

// Positions read their whole seconds, so the time left is counted in whole seconds too: the
// position and the time left always add up to the length as it is shown, and the time left reads
// zero only once the position reads the whole length.
TEST(ScrubMathTest, TheTimeLeftAddsUpToTheShownLength) {
  struct Case {
    qint64 at;
    qint64 total;
    qint64 left;
  };
  // Both times are cut to whole seconds before subtracting: 59'999 of 3'600'500 reads 59 s of
  // 3'600 s, which leaves 3'541 s. Positions outside the length are held to its ends, and a length
  // of zero or less leaves 0.
  const Case cases[] = {
      {1'200, 2'000, 1'000},
      {1'999, 2'000, 1'000},
      {2'000, 2'000, 0},
      {2'400, 2'500, 0},
      {1'900, 2'100, 1'000},
      {0, 2'000, 2'000},
      {59'999, 3'600'500, 3'541'000},
      {3'599'600, 3'600'000, 1'000},
      {700'000, 600'000, 0},
      {42'000, 0, 0},
      {-300, 2'000, 2'000},
      {500, -1'000, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(QString(u"%1 of %2"_s.arg(test.at).arg(test.total)).toStdString());
    const qint64 left = scrub_math::remainingAfter(test.at, test.total);
    EXPECT_EQ(left, test.left);
    // The sum can hold only for positions within the length: at 700'000 of 600'000 the parts would
    // give 700 s, not 600.
    if (test.at >= 0 && test.at <= test.total) {
      EXPECT_EQ(test.at / 1'000 + left / 1'000, test.total / 1'000);
    }
  }
}

TEST(ScrubMathTest, TheBubbleOverhangsEitherEndByAtMost14) {
  struct Case {
    double fraction;
    qreal width;
    qreal left;
  };
  // The values fit a bubble 80 wide centred on the position: 0.1 of 300 is 30, less 40 gives -10.
  // At the right end 300 + 14 - 80 = 234. On a track under 52 the two limits cross and the left
  // one wins, so a width of 40 still gives -14.
  const Case cases[] = {
      {0, 300, -14}, {0.1, 300, -10}, {0.5, 300, 110}, {0.95, 300, 234},
      {1, 300, 234}, {0.5, 0, -14},   {0.5, 40, -14},  {1, 52, -14},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(QString(u"%1 of %2"_s.arg(test.fraction).arg(test.width)).toStdString());
    EXPECT_DOUBLE_EQ(scrub_math::bubbleLeft(test.fraction, test.width), test.left);
  }
}

// Holds one model and records its signals. The track is 400 wide, so with a length of 600'000 one
// unit of x is worth 1'500 ms.
class ScrubBarModelTest : public ::testing::Test {
 protected:
  ScrubBarModelTest() {
    // The connections need no context object: they end with the bar, which belongs to the same
    // fixture as the lists they fill.
    QObject::connect(&bar, &ScrubBarModel::seekRequested, [this](qint64 at) {
      seeks.push_back(at);
      events.push_back(u"seek"_s);
    });
    QObject::connect(&bar, &ScrubBarModel::scrubStarted, [this] { events.push_back(u"start"_s); });
    QObject::connect(&bar, &ScrubBarModel::scrubEnded, [this] { events.push_back(u"end"_s); });
    bar.setTrackWidth(400);
  }

  // Stands in for the engine reporting its state. It may be called in the middle of a drag, as one
  // test does.
  void play(qint64 position, qint64 duration) {
    bar.setPosition(position);
    bar.setDuration(duration);
  }

  ScrubBarModel bar;
  std::vector<qint64> seeks;
  // The signals by name in the order they came, since a seek has to fall between the start and the
  // end of its scrub.
  std::vector<QString> events;
};

// What the bar shows idle, with a preview and while dragging, at a track 400 wide.
TEST_F(ScrubBarModelTest, ShowsThePositionThePreviewOrTheDrag) {
  struct Case {
    const char* name;
    qint64 position;
    qint64 duration;
    qint64 buffered;
    // -1 stands for no preview.
    qint64 preview;
    // Where the drag begins, in track units; empty when the case has none.
    std::optional<qreal> dragX;
    qreal played;
    qreal bufferedWidth;
    // The thumb's left edge, which lies 8 before the end of the played part, so it is -8 at the
    // start.
    qreal thumbX;
    bool bubble;
    QString shown;
    QString remaining;
  };
  // In the idle case 90'000 of 600'000 is 0.15, and 0.15 × 400 = 60. In the dragging case x = 100
  // is a quarter of the track, so 02:30 is shown and the preview at 05:00 loses. Past the end the
  // widths stop at 400 while the text still reads the reported 11:40; a dragged position, in
  // contrast, is itself held to the track.
  const Case cases[] = {
      {"idle", 90'000, 600'000, 300'000, -1, {}, 60, 200, 52, false, u"01:30"_s, u"-08:30"_s},
      {"preview", 90'000, 600'000, 0, 300'000, {}, 200, 0, 192, true, u"05:00"_s, u"-05:00"_s},
      {"dragging", 90'000, 600'000, 0, 300'000, 100, 100, 0, 92, true, u"02:30"_s, u"-07:30"_s},
      {"past the end",
       700'000,
       600'000,
       900'000,
       -1,
       {},
       400,
       400,
       392,
       false,
       u"11:40"_s,
       u"-00:00"_s},
      {"unknown duration", 42'000, 0, 5'000, -1, {}, 0, 0, -8, false, u"00:42"_s, u"-00:00"_s},
      {"dragged beyond the end", 0, 7'200'000, 0, -1, 520, 400, 0, 392, true, u"2:00:00"_s,
       u"-00:00"_s},
      {"dragged before the start", 0, 7'200'000, 0, -1, -30, 0, 0, -8, true, u"00:00"_s,
       u"-2:00:00"_s},
      {"a second short of the end",
       1'200,
       2'000,
       0,
       -1,
       {},
       240,
       0,
       232,
       false,
       u"00:01"_s,
       u"-00:01"_s},
      {"at the end", 2'000, 2'000, 0, -1, {}, 400, 0, 392, false, u"00:02"_s, u"-00:00"_s},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case gets a fresh model, so a drag begun in one case cannot reach into the next.
    ScrubBarModel shown;
    shown.setTrackWidth(400);
    shown.setPosition(test.position);
    shown.setDuration(test.duration);
    shown.setBuffered(test.buffered);
    shown.setPreview(test.preview);
    if (test.dragX) {
      shown.beginDrag(*test.dragX);
    }
    EXPECT_EQ(shown.dragging(), test.dragX.has_value());
    EXPECT_DOUBLE_EQ(shown.playedWidth(), test.played);
    EXPECT_DOUBLE_EQ(shown.bufferedWidth(), test.bufferedWidth);
    EXPECT_DOUBLE_EQ(shown.thumbX(), test.thumbX);
    EXPECT_EQ(shown.bubbleShown(), test.bubble);
    EXPECT_EQ(shown.positionText(), test.shown);
    EXPECT_EQ(shown.remainingText(), test.remaining);
  }
}

TEST_F(ScrubBarModelTest, ADragSeeksOnceWhenReleasedAndNeverWhileMoving) {
  play(30'000, 7'200'000);
  bar.beginDrag(100);
  // The last x decides: 148 / 400 = 0.37, and 0.37 × 7'200'000 = 2'664'000.
  for (const qreal x : {120.0, 180.0, 260.0, 148.0}) {
    bar.dragTo(x);
  }
  // The engine goes on reporting while the finger is down.
  play(31'000, 7'200'000);
  EXPECT_TRUE(seeks.empty());
  EXPECT_DOUBLE_EQ(bar.shownFraction(), 0.37) << "the drag wins over the engine's position";

  bar.endDrag();
  EXPECT_EQ(seeks, std::vector<qint64>{2'664'000});
  EXPECT_EQ(events, (std::vector<QString>{u"start"_s, u"seek"_s, u"end"_s}));
  EXPECT_FALSE(bar.dragging());
  // The bar asks for a seek but does not take the new position as its own; it waits to be told
  // through setPosition().
  EXPECT_EQ(bar.positionText(), u"00:31"_s) << "idle again, it follows the position";
}

TEST_F(ScrubBarModelTest, ATakenAwayDragEndsWithoutSeeking) {
  play(30'000, 600'000);
  bar.beginDrag(200);
  // The end is still announced, so whoever reacted to the start can undo it.
  bar.cancelDrag();
  EXPECT_TRUE(seeks.empty());
  EXPECT_EQ(events, (std::vector<QString>{u"start"_s, u"end"_s}));
  EXPECT_FALSE(bar.dragging());
}

TEST_F(ScrubBarModelTest, ATapSeeksToTheTappedPointWithinTheTrack) {
  play(0, 600'000);
  // 100 of 400 is a quarter of the length; 401 and -3 lie just off the track and are held to its
  // end and its start.
  for (const qreal x : {100.0, 401.0, -3.0}) {
    bar.tapAt(x);
  }
  EXPECT_EQ(seeks, (std::vector<qint64>{150'000, 600'000, 0}));

  seeks.clear();
  play(0, 0);
  bar.beginDrag(300);
  bar.endDrag();
  EXPECT_EQ(seeks, std::vector<qint64>{0}) << "before the duration is known every drag gives 0";
}

// The steps of assistive technology: ten seconds from the playback position, never before the
// start (an absolute seek below zero would count from the stream's end) nor past a known end.
TEST_F(ScrubBarModelTest, AccessibilityStepsTenSecondsWithinTheStream) {
  struct Case {
    qint64 position;
    qint64 duration;
    qint64 increased;
    qint64 decreased;
    QString increasedText;
    QString decreasedText;
  };
  // 595'000 plus ten seconds stops at the end, 600'000, and 4'000 less ten stops at 0. With a
  // duration of 0 there is no known end, so the step up to 14'000 is not cut.
  const Case cases[] = {
      {60'000, 600'000, 70'000, 50'000, u"01:10"_s, u"00:50"_s},
      {4'000, 600'000, 14'000, 0, u"00:14"_s, u"00:00"_s},
      {595'000, 600'000, 600'000, 585'000, u"10:00"_s, u"09:45"_s},
      {4'000, 0, 14'000, 0, u"00:00"_s, u"00:00"_s},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.position);
    seeks.clear();
    play(test.position, test.duration);
    bar.increase();
    bar.decrease();
    // The decrease counts from the same position as the increase before it, because a requested
    // seek does not move the position.
    EXPECT_EQ(seeks, (std::vector<qint64>{test.increased, test.decreased}));
    EXPECT_EQ(bar.increasedText(), test.increasedText);
    EXPECT_EQ(bar.decreasedText(), test.decreasedText);
  }
}

}  // namespace
}  // namespace zelvo
