/*
 * Drives the player's on-screen controls, subtitles and shades inside small QML probe pages and
 * checks what a viewer, a pointer and a screen reader would get. A test loads a probe, sends input
 * or sets a property on its root, advances the screen's clock so that animations and bindings
 * settle, then reads back item geometry, text, accessibility values or pixels. For the controls,
 * the probe's root records what they ask for, such as the list of seeks, and the tests compare
 * that record with positions worked out from the track's own geometry. The shades are checked by
 * colour, from a grabbed picture.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QPointF>
#include <QQuickItem>
#include <QTest>
#include <QVariantList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The probes are QML files from the tests' own folder, so an item name looked up below must exist
// there.
const QUrl kPlayerControlsProbe = testsFileUrl(u"features/player/PlayerControlsProbe.qml");
const QUrl kScrimsProbe = testsFileUrl(u"features/player/PlayerScrimsProbe.qml");

// Loads the controls probe and turns points of the scrub track into positions and back. The
// helpers look items up by name on each call, so load() must have run before them.
class PlayerControlsTest : public ScreenTest {
 protected:
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    // The window size is fixed because the expected lengths depend on it: the subtitle test counts
    // on a shorter side of 300.
    screen.load(ScreenSource::file(kPlayerControlsProbe), {}, kCompactWindow);
  }

  QVariant root(const char* property) const { return screen.root()->property(property); }
  // The positions the bar has asked for since load(), oldest first. Nothing clears the list, so a
  // second action in a test is checked at size 2.
  QVariantList seeks() const { return root("seeks").toList(); }
  // How far one pixel of the track moves the position: the harness presses at whole pixels.
  double pixel() const { return root("duration").toDouble() / screen.item(u"scrubTrack")->width(); }

  // A point of the scrub bar's track, `fraction` of the way along it, in the window.
  QPoint onTrack(double fraction) const {
    QQuickItem* track = screen.item(u"scrubTrack");
    // toPoint() rounds to a whole pixel, so the point can lie a little off the exact fraction. A
    // fraction above 1 gives a point past the track's right end.
    return track->mapToScene(QPointF(fraction * track->width(), track->height() / 2)).toPoint();
  }
  // The dragged position a pointer at `point` stands for.
  qint64 positionAt(QPoint point) const {
    QQuickItem* track = screen.item(u"scrubTrack");
    // This undoes onTrack() from the rounded point, so the result is the position of the pixel
    // really pressed. With a 600'000 ms length, a point a quarter of the way along gives 150'000.
    const double x = track->mapFromScene(QPointF(point)).x();
    return std::llround(x / track->width() * root("duration").toDouble());
  }
  QQuickItem* bubble() const { return screen.item(u"scrubBubble"); }
};

TEST_F(PlayerControlsTest, AScrubDragSeeksExactlyOnceOnRelease) {
  load();
  const QPoint start = onTrack(0.2);
  QTest::mousePress(&screen.window(), Qt::LeftButton, Qt::NoModifier, start);
  EXPECT_FALSE(bubble()->isVisible()) << "a press alone is not a drag";
  // 1.05 takes the pointer past the end of the track and 0.62 brings it back, so leaving the track
  // must neither send a seek nor end the drag.
  for (const double fraction : {0.3, 0.55, 0.9, 1.05, 0.62}) {
    QTest::mouseMove(&screen.window(), onTrack(fraction));
    screen.advance(16ms);
  }
  EXPECT_TRUE(seeks().isEmpty()) << "nothing is sent while the pointer moves";
  EXPECT_EQ(root("scrubStarts").toInt(), 1);
  EXPECT_TRUE(bubble()->isVisible());
  // Holding still long enough for the thumb to finish growing also shows that a pause in the
  // movement does not count as a release.
  screen.advance(160ms);
  EXPECT_TRUE(seeks().isEmpty());
  EXPECT_DOUBLE_EQ(screen.item(u"scrubThumb")->scale(), 1.25);

  // The release is at the same pixel as the last move, which lets the seek be compared exactly and
  // not within a pixel.
  const QPoint end = onTrack(0.62);
  QTest::mouseRelease(&screen.window(), Qt::LeftButton, Qt::NoModifier, end);
  screen.advance(200ms);
  ASSERT_EQ(seeks().size(), 1);
  EXPECT_EQ(seeks().front().toLongLong(), positionAt(end));
  EXPECT_EQ(root("scrubEnds").toInt(), 1);
  EXPECT_FALSE(bubble()->isVisible());
  EXPECT_DOUBLE_EQ(screen.item(u"scrubThumb")->scale(), 1.0);
}

TEST_F(PlayerControlsTest, TheHarnessDragAndATapEachSeekOnce) {
  load();
  screen.drag(u"scrubTrack", QPointF(-80, 0), 400ms);
  // The harness drags from the middle of the track, so 80 to the left of the middle is where it
  // lets go. Only x matters to positionAt(); the 14 merely gives the point a height.
  const QPoint end = screen.item(u"scrubTrack")
                         ->mapToScene(QPointF(screen.item(u"scrubTrack")->width() / 2 - 80, 14))
                         .toPoint();
  ASSERT_EQ(seeks().size(), 1);
  EXPECT_NEAR(seeks().front().toDouble(), positionAt(end), pixel());

  screen.click(u"scrubTrack");
  ASSERT_EQ(seeks().size(), 2);
  EXPECT_NEAR(seeks().back().toDouble(), 300'000, pixel()) << "the middle of a ten-minute track";
  // Still 1 from the drag before: the click added a seek but no scrub start.
  EXPECT_EQ(root("scrubStarts").toInt(), 1) << "a tap is no scrub";
}

TEST_F(PlayerControlsTest, HoveringShowsNoBubbleButAPreviewDoes) {
  load();
  screen.hover(u"scrubTrack");
  screen.advance(200ms);
  EXPECT_FALSE(bubble()->isVisible());
  EXPECT_DOUBLE_EQ(screen.item(u"scrubThumb")->scale(), 1.0);

  // The probe's track is 600'000 ms long, so a preview at 450'000 reads 07:30 with 02:30 left.
  screen.root()->setProperty("preview", 450'000);
  screen.advance(16ms);
  EXPECT_TRUE(bubble()->isVisible());
  EXPECT_EQ(screen.item(u"scrubPosition")->property("text").toString(), u"07:30"_s);
  EXPECT_EQ(screen.item(u"scrubRemaining")->property("text").toString(), u"-02:30"_s);
}

TEST_F(PlayerControlsTest, TheScrubBarIsASeekSliderThatStepsTenSeconds) {
  load();
  QQuickItem* bar = screen.item(u"scrubBar");
  EXPECT_EQ(attached(bar, u"Accessible.role"_s).toInt(), QAccessible::Slider);
  EXPECT_EQ(attached(bar, u"Accessible.name"_s).toString(), u"Seek"_s);
  QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(bar);
  ASSERT_NE(slider, nullptr);
  ASSERT_NE(slider->valueInterface(), nullptr);
  // Assistive technology is given the time as text, not a number of milliseconds. This is the
  // starting position of 60'000 that both steps below count from.
  EXPECT_EQ(slider->valueInterface()->currentValue().toString(), u"01:00"_s);

  QAccessibleActionInterface* actions = slider->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::increaseAction());
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  // The seeks are only recorded and the position stays at 60'000, so the decrease gives 50'000 and
  // not 60'000, although it follows the increase.
  ASSERT_EQ(seeks().size(), 2);
  EXPECT_EQ(seeks()[0].toLongLong(), 70'000);
  EXPECT_EQ(seeks()[1].toLongLong(), 50'000);
}

// Arabic mirrors the page but not time: the position stays left of the track, the time left on
// its right, and the seek badge reads "−20 ث" left to right.
TEST_F(PlayerControlsTest, TimeRunsLeftToRightInArabic) {
  load(ScreenLanguage::arabic);
  // The left edge in window coordinates, which makes items with different parents comparable.
  const auto left = [this](QStringView name) {
    return screen.item(name)->mapToScene(QPointF(0, 0)).x();
  };
  EXPECT_LT(left(u"scrubPosition"), left(u"scrubTrack"));
  EXPECT_LT(left(u"scrubTrack"), left(u"scrubRemaining"));

  screen.click(screen.item(u"scrubTrack"));
  ASSERT_EQ(seeks().size(), 1);
  EXPECT_NEAR(seeks().front().toDouble(), 300'000, pixel());
  // A fifth of the length, well away from the middle: a bar that filled from the right would start
  // far from the track's left edge and fail the check below.
  screen.root()->setProperty("position", 120'000);
  screen.advance(16ms);
  EXPECT_LT(screen.item(u"scrubPlayed")->width(), screen.item(u"scrubTrack")->width() / 2);
  EXPECT_NEAR(screen.item(u"scrubPlayed")->mapToScene(QPointF(0, 0)).x(), left(u"scrubTrack"), 0.5)
      << "played time grows from the left";

  QQuickItem* badge = screen.item(u"seekBadgeText");
  EXPECT_EQ(badge->property("text").toString(), u"−20 ث"_s);
  EXPECT_EQ(badge->property("readingDirection").toInt(), Qt::LeftToRight);
  EXPECT_EQ(attached(screen.item(u"playPause"), u"Accessible.name"_s).toString(), u"إيقاف مؤقت"_s);
}

TEST_F(PlayerControlsTest, EachControlSpeaksItsRoleAndName) {
  load();
  // The item is a UTF-16 literal because the screen looks names up as UTF-16; the trace converts
  // it for the test's output.
  struct Case {
    const char16_t* item;
    QAccessible::Role role;
    QString name;
  };
  const Case cases[] = {
      {u"iconButton", QAccessible::Button, u"Back"_s},
      {u"disabledButton", QAccessible::Button, u"Next episode"_s},
      {u"playPause", QAccessible::Button, u"Pause"_s},
      {u"chip", QAccessible::Button, u"1.0×"_s},
      {u"levelPill", QAccessible::ProgressBar, u"Volume"_s},
      {u"seekBadge", QAccessible::StaticText, u"−20 s"_s},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(QString::fromUtf16(test.item).toStdString());
    QQuickItem* control = screen.item(test.item);
    EXPECT_EQ(attached(control, u"Accessible.role"_s).toInt(), test.role);
    EXPECT_EQ(attached(control, u"Accessible.name"_s).toString(), test.name);
  }
  EXPECT_EQ(attached(screen.item(u"levelPill"), u"Accessible.description"_s).toString(), u"35"_s);
  // The level of 35 is spoken as a plain number and drawn as 0.35 of the track's height. The
  // tolerance only covers floating-point error.
  EXPECT_NEAR(screen.item(u"levelFill")->height(), screen.item(u"levelTrack")->height() * 0.35,
              1e-9);
}

TEST_F(PlayerControlsTest, ButtonsActAndDimWithoutAnAction) {
  load();
  screen.click(u"iconButton");
  EXPECT_EQ(root("activations").toInt(), 1);
  QQuickItem* disabled = screen.item(u"disabledButton");
  // The dimming is split between the control and its first child. Opacities multiply down the item
  // tree, so 0.4 on each gives 0.4 × 0.4 = 0.16 on screen.
  const QQuickItem* disabledLook = disabled->childItems().front();
  EXPECT_NEAR(disabled->opacity() * disabledLook->opacity(), 0.16, 1e-9)
      << "its own 0.4 on top of the pressable's";
  EXPECT_DOUBLE_EQ(screen.item(u"iconButton")->childItems().front()->opacity(), 0.85);
  // The order is compared whole, so the level pill and the seek badge, which only show something,
  // must be missing from it as well.
  EXPECT_EQ(screen.tabOrder(), (QStringList{u"iconButton"_s, u"playPause"_s, u"chip"_s}))
      << "a control without an action takes no focus";

  screen.click(u"chip");
  EXPECT_TRUE(attached(screen.item(u"chip"), u"Accessible.selected"_s).toBool());
}

TEST_F(PlayerControlsTest, PlayAndPauseCrossFadeOver140Milliseconds) {
  load();
  QQuickItem* pause = screen.item(u"pauseGlyph");
  QQuickItem* play = screen.item(u"playGlyph");
  EXPECT_DOUBLE_EQ(pause->opacity(), 1);
  screen.click(u"playPause");
  EXPECT_EQ(attached(screen.item(u"playPause"), u"Accessible.name"_s).toString(), u"Play"_s);
  // 64 ms is inside the fade and the next 96 ms bring the total to 160, past its end at 140. The
  // wide bounds only ask that the fade is under way; the sum of 1 shows that both glyphs move
  // together.
  screen.advance(64ms);
  EXPECT_GT(play->opacity(), 0.2);
  EXPECT_LT(play->opacity(), 0.8);
  EXPECT_NEAR(play->opacity() + pause->opacity(), 1, 1e-6);
  screen.advance(96ms);
  EXPECT_DOUBLE_EQ(play->opacity(), 1);
  EXPECT_DOUBLE_EQ(pause->opacity(), 0);
}

// Uses the same probe page as the controls, which also holds the subtitle overlay.
class SubtitleOverlayTest : public PlayerControlsTest {
 protected:
  // Sets the style before the lines, then lets one frame pass so that the items for the lines
  // exist when a test looks for them.
  void show(const QStringList& lines, const QString& style) {
    load();
    screen.root()->setProperty("subtitleStyle", style);
    screen.root()->setProperty("lines", lines);
    screen.advance(16ms);
  }
};

// One cue of an Arabic and an English line: each line is its own box, as wide as its own text.
TEST_F(SubtitleOverlayTest, EachLineHasItsOwnBoxAndTextCopiesDrawTheOutline) {
  // The padding and the line break are part of the check: one entry has to come out as two trimmed
  // lines.
  show({u"  مرحبا\nWelcome to the evening news  "_s}, u"box"_s);
  const std::vector<QQuickItem*> lines = screen.findAll(u"subtitleLine");
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<QQuickItem*> boxes = screen.findAll(u"subtitleBox");
  ASSERT_EQ(boxes.size(), 2u);
  for (QQuickItem* box : boxes) {
    EXPECT_TRUE(box->isVisible());
  }
  EXPECT_LT(lines[0]->width(), lines[1]->width());
  const std::vector<QQuickItem*> texts = screen.findAll(u"subtitleText");
  // Each text is led by an invisible direction mark, U+200F for right to left and U+200E for left
  // to right, so the line's direction does not hang on its first visible character.
  EXPECT_EQ(texts[0]->property("text").toString(), u"\u200Fمرحبا"_s);
  EXPECT_EQ(texts[1]->property("text").toString(), u"\u200EWelcome to the evening news"_s);
  EXPECT_DOUBLE_EQ(screen.item(u"subtitles")->property("fontSize").toDouble(), 300 * 0.044)
      << "medium: 0.044 of the shorter side";
  EXPECT_TRUE(screen.findAll(u"subtitleCopy").empty());

  // Changing the style with the lines in place has to swap the drawing: two lines with eight
  // copies each make 16, and the boxes disappear.
  screen.root()->setProperty("subtitleStyle", u"outline"_s);
  screen.advance(16ms);
  EXPECT_EQ(screen.findAll(u"subtitleCopy").size(), 16u) << "eight copies a line";
  EXPECT_FALSE(screen.findAll(u"subtitleBox")[0]->isVisible());
}

TEST_F(SubtitleOverlayTest, TheLinesRiseOver240MillisecondsOrAtOnceUnderReduceMotion) {
  show({u"Hello"_s}, u"outline"_s);
  QQuickItem* column = screen.item(u"subtitleLines");
  // The lower edge of the lines in the window. y grows downwards, so resting - bottom() is how far
  // they have risen.
  const auto bottom = [column] { return column->mapToScene(QPointF(0, column->height())).y(); };
  const qreal resting = bottom();
  screen.root()->setProperty("bottomInset", 120);
  // 112 ms falls within the 240 ms rise, where more than half of the 120 must already be covered;
  // another 144 ms makes 256 and the rise is complete.
  screen.advance(112ms);
  EXPECT_GT(resting - bottom(), 60);
  EXPECT_LT(resting - bottom(), 120);
  screen.advance(144ms);
  EXPECT_DOUBLE_EQ(resting - bottom(), 120);

  screen.setReduceMotion(true);
  screen.root()->setProperty("bottomInset", 0);
  // One frame is enough here, since with reduced motion the lines must jump straight back.
  screen.advance(16ms);
  EXPECT_DOUBLE_EQ(bottom(), resting);
}

// Each case: the language and whether its end edge is the left one.
class PlayerScrimsTest : public ScreenTest,
                         public ::testing::WithParamInterface<std::pair<ScreenLanguage, bool>> {};

// The side shade darkens the end edge by 0.55 and fades out 40 % of the way across; the rest is
// the top and bottom shade alone, which darkens the middle of the height by 0.1.
TEST_P(PlayerScrimsTest, TheSideShadeFadesOutFromTheEndEdgeAcrossFortyPercent) {
  const auto [language, endOnLeft] = GetParam();
  screen.setLanguage(language);
  screen.load(ScreenSource::file(kScrimsProbe), {}, kExpandedWindow);
  const QImage picture = screen.grab();
  const int y = int(picture.height() * 0.45);
  // 0.39 and 0.41 lie on either side of the point where the fade ends, so a fade that is too
  // short, too long or has a visible edge shows up.
  for (const double fromEnd : {0.0, 0.1, 0.2, 0.3, 0.39, 0.41, 0.5, 0.7, 0.95}) {
    const double fromLeft = endOnLeft ? fromEnd : 1 - fromEnd;
    // At the right-hand end edge fromLeft is 1, which gives x equal to the width, one past the
    // last pixel; the clamp brings it back into the picture.
    const int x = std::clamp(int(fromLeft * picture.width()), 0, picture.width() - 1);
    // At 0.2 from the end edge half of the fade is left: side is 0.55 × 0.5 = 0.275, and 255 × 0.9
    // × 0.725 is about 166. From 0.4 on side is 0 and 229.5 remains.
    const double side = 0.55 * std::max(0.0, 1 - fromEnd / 0.4);
    const double expected = 255 * (1 - 0.1) * (1 - side);
    EXPECT_NEAR(picture.pixelColor(x, y).red(), expected, 4)
        << fromEnd << " of the width from the end edge";
  }
}

INSTANTIATE_TEST_SUITE_P(EndOnTheRightInEnglishAndOnTheLeftInArabic, PlayerScrimsTest,
                         ::testing::Values(std::pair{ScreenLanguage::english, false},
                                           std::pair{ScreenLanguage::arabic, true}),
                         [](const auto& testCase) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ between the cases.
                           return std::string(testCase.param.first == ScreenLanguage::english
                                                  ? "English"
                                                  : "Arabic");
                         });

}  // namespace
}  // namespace zelvo::testing
