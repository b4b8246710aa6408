/*
 * Checks the logo on three levels: the numbers of its geometry, the pictures painted from them,
 * and the QML mark and wordmark built on both. The geometry and picture tests call their functions
 * directly; the screen tests load a probe page, find items by name and read their properties. Time
 * passes there through `screen.advance`, so a test sets language or motion first, advances, and
 * then reads where the orbiting dot stands. Expected positions on screen come from `logoGeometry`,
 * which the geometry test has pinned to literal values.
 */
#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <chrono>
#include <cmath>

#include "shared/widgets/badges/logo_geometry.h"
#include "shared/widgets/badges/logo_picture.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kBrandProbe = testsFileUrl(u"shared/widgets/badges/BadgeProbe.qml");

// The ink met along row `y` from the left edge up to the first transparent pixel after it: the
// width of the first stroke crossed, with its smoothed edges counted by their coverage.
qreal inkWidthFromLeft(const QImage& image, int y) {
  // Coverage is summed rather than pixels counted, so a stroke may have a fractional width: edge
  // pixels of alpha 64 and 191 with two opaque ones between give 0.25 + 0.75 + 2 = 3. A row
  // without ink gives 0.
  qreal ink = 0;
  bool entered = false;
  for (int x = 0; x < image.width(); ++x) {
    const int alpha = qAlpha(image.pixel(x, y));
    if (alpha == 0 && entered) {
      break;
    }
    entered |= alpha > 0;
    ink += alpha / 255.0;
  }
  return ink;
}

TEST(LogoGeometryTest, TheRingWidthFollowsTheSize) {
  // The cases sit on both sides of each bend. At 24, scaling from 36 would give 2.5 * 24 / 36 =
  // 1.67, but 2.0 is the least; at 30 the scaling holds, 2.08. At 40, 0.0445 of the size is 1.78,
  // so 2.5 stays; at 112 and 200 that share wins, with 4.984 and 8.9.
  const std::pair<qreal, qreal> cases[] = {{24, 2.0}, {30, 2.5 * 30 / 36}, {36, 2.5},
                                           {40, 2.5}, {112, 4.984},        {200, 8.9}};
  for (const auto& [size, width] : cases) {
    EXPECT_NEAR(logoRingWidth(size), width, 1e-9) << size;
  }
}

TEST(LogoGeometryTest, TheTrianglePointsRightAndTheDotRestsTopRightOrOrbitsOutsideTheSquare) {
  const LogoGeometry mark = logoGeometry(36);
  EXPECT_EQ(mark.triangle, QPolygonF({QPointF(14.7, 11), QPointF(25.7, 18), QPointF(14.7, 25)}));
  EXPECT_DOUBLE_EQ(mark.restingDotRadius, 4.5);
  EXPECT_EQ(mark.restingDotCentre, QPointF(32.5, 5.5));
  EXPECT_NEAR(mark.orbitingDotRadius, 2.574, 1e-9);
  // The orbit's radius about the centre (18, 18) is 18 + 4.70 = 22.70, so at phase 0 the dot's
  // centre lies at y -4.70, above the square. Phase 0.25 is to the right and 0.5 below: the dot
  // runs clockwise, as y grows downwards.
  const qreal reach = 18 + 12 * 36 / 92.0;
  const std::pair<qreal, QPointF> orbit[] = {
      {0, {18, 18 - reach}}, {0.25, {18 + reach, 18}}, {0.5, {18, 18 + reach}}};
  for (const auto& [phase, centre] : orbit) {
    SCOPED_TRACE(phase);
    EXPECT_NEAR(mark.orbitingDotCentre(phase).x(), centre.x(), 1e-9);
    EXPECT_NEAR(mark.orbitingDotCentre(phase).y(), centre.y(), 1e-9);
  }
}

TEST(LogoPictureTest, TheRingIsDrawnAsWideAsItsWidthAndTheTriangleInTheAccent) {
  for (const qreal size : {24.0, 36.0, 112.0}) {
    SCOPED_TRACE(size);
    const LogoPicture picture = paintLogoPart(LogoPart::body, size, false, 1);
    EXPECT_EQ(picture.anchor, QPointF(1, 1));
    // On the middle row the ring's left side runs nearly upright, so the ink met there is the
    // stroke's width. On a higher or lower row the stroke would be cut aslant and measure wider.
    const int middle = int(picture.anchor.y() + size / 2);
    EXPECT_NEAR(inkWidthFromLeft(picture.image, middle), logoRingWidth(size), 0.25);
    const QPoint insideTriangle = (picture.anchor + QPointF(size / 2, size / 2)).toPoint();
    EXPECT_EQ(picture.image.pixelColor(insideTriangle), QColor(0xFF7A3D));
  }
  // At two device pixels per unit the side is 2 * (36 + 1 + 1) = 76: the square with its margin of
  // 1 on both sides, doubled.
  const LogoPicture sharp = paintLogoPart(LogoPart::body, 36, false, 2);
  EXPECT_EQ(sharp.image.size(), QSize(76, 76)) << "drawn for the screen's pixels";
}

TEST(LogoPictureTest, TheGlowSpreadsASoftAccentHaloAroundTheMark) {
  const LogoPicture plain = paintLogoPart(LogoPart::body, 112, false, 1);
  const LogoPicture glowing = paintLogoPart(LogoPart::body, 112, true, 1);
  EXPECT_EQ(glowing.anchor, QPointF(60, 60)) << "room for three sigmas of blur";
  const int middle = int(glowing.anchor.y() + 56);
  // Ten pixels left of the square, where the plain mark paints nothing, so what shows is glow
  // alone. The alpha bounds keep it visible but faint, and red is 0xFF because the accent's red is
  // at full whatever the alpha.
  const QColor halo = glowing.image.pixelColor(int(glowing.anchor.x()) - 10, middle);
  EXPECT_GT(halo.alpha(), 8);
  EXPECT_LT(halo.alpha(), 64);
  EXPECT_EQ(halo.red(), 0xFF);
  EXPECT_EQ(qAlpha(glowing.image.pixel(0, 0)), 0);
  // Inside the ring, between it and the triangle, the glow shows where the plain mark is empty.
  const QPoint gap = (QPointF(12, 56) + glowing.anchor).toPoint();
  // The two pictures have different anchors, (60, 60) and (1, 1), so the same spot of the mark
  // lies 59 pixels nearer the corner in the plain one: (72, 116) becomes (13, 57).
  EXPECT_EQ(qAlpha(plain.image.pixel(gap - QPoint(59, 59))), 0);
  EXPECT_GT(qAlpha(glowing.image.pixel(gap)), 0);
}

// Loads the probe page and reads a mark's moving parts by object name. Tests call `load` before
// the other helpers, which look items up in the loaded page.
class LogoMarkTest : public ScreenTest {
 protected:
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kBrandProbe));
  }

  QQuickItem* part(QStringView mark, const QString& name) const {
    return screen.item(mark)->findChild<QQuickItem*>(name);
  }

  // The dot's centre in the mark's square.
  QPointF dotCentre(QStringView mark) const {
    // The item's position is the corner of its picture, and `anchor` leads from there to the dot's
    // centre. The sum compares directly with the centres from `logoGeometry`.
    QQuickItem* dot = part(mark, u"logoDot"_s);
    return dot->position() + dot->property("anchor").toPointF();
  }

  bool orbitRunning(QStringView mark) const {
    return screen.item(mark)->findChild<QObject*>(u"orbit"_s)->property("running").toBool();
  }
};

TEST_F(LogoMarkTest, UnderReducedMotionTheDotRestsAndItOrbitsOnceMotionIsAllowed) {
  load();
  screen.setReduceMotion(true);
  screen.advance(1s);
  EXPECT_FALSE(orbitRunning(u"orbiting"));
  EXPECT_EQ(dotCentre(u"orbiting"), QPointF(32.5, 5.5));

  screen.setReduceMotion(false);
  screen.advance(1s);  // a quarter of the 4-second orbit
  const LogoGeometry mark = logoGeometry(36);
  // Where the slack comes from: a circle of radius 22.70 is 142.6 pixels round, and 16 of 4000
  // milliseconds cover 142.6 * 16 / 4000 = 0.57 of them.
  const QPointF quarter = mark.orbitingDotCentre(0.25);
  // Within one 16-millisecond frame of the orbit (0.57 pixels at this size).
  EXPECT_NEAR(dotCentre(u"orbiting").x(), quarter.x(), 0.6);
  EXPECT_NEAR(dotCentre(u"orbiting").y(), quarter.y(), 0.6);
  EXPECT_EQ(part(u"orbiting", u"logoDot"_s)->property("part").toInt(), 1) << "the orbiting dot";

  // No time is advanced after this, so the dot must return to its resting place at once, not at
  // the end of its turn.
  screen.setReduceMotion(true);
  EXPECT_FALSE(orbitRunning(u"orbiting"));
  EXPECT_EQ(dotCentre(u"orbiting"), QPointF(32.5, 5.5));
}

TEST_F(LogoMarkTest, OrbitingMovesTheDotWithoutRedrawingAndStopsWhileHidden) {
  load();
  const int bodyPaints = part(u"orbiting", u"logoBody"_s)->property("paintCount").toInt();
  const int dotPaints = part(u"orbiting", u"logoDot"_s)->property("paintCount").toInt();
  const QPointF start = dotCentre(u"orbiting");
  // Half a turn puts the dot opposite its start. A whole turn of 4 seconds would bring it back and
  // make the comparison meaningless.
  screen.advance(2s);
  EXPECT_NE(dotCentre(u"orbiting"), start);
  EXPECT_EQ(part(u"orbiting", u"logoBody"_s)->property("paintCount").toInt(), bodyPaints);
  EXPECT_EQ(part(u"orbiting", u"logoDot"_s)->property("paintCount").toInt(), dotPaints);

  EXPECT_FALSE(orbitRunning(u"still")) << "a mark without animate never orbits";
  screen.item(u"orbiting")->setVisible(false);
  EXPECT_FALSE(orbitRunning(u"orbiting"));
  // Read after hiding, so that the second which follows must leave it exactly unchanged.
  const qreal phase = screen.item(u"orbiting")->property("phase").toReal();
  screen.advance(1s);
  EXPECT_EQ(screen.item(u"orbiting")->property("phase").toReal(), phase);
}

TEST_F(LogoMarkTest, TheMarkIsSilentAndTheWordmarkReadsZelvoLeftToRightInBothLanguages) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    ScreenStage stage;
    stage.setLanguage(language);
    stage.load(ScreenSource::file(kBrandProbe));
    EXPECT_TRUE(attached(stage.item(u"still"), u"Accessible.ignored"_s).toBool());
    QQuickItem* lockup = stage.item(u"lockup");
    const QList<QQuickItem*> parts = lockup->childItems();
    ASSERT_EQ(parts.size(), 2);
    QQuickItem* mark = parts[0];
    QQuickItem* wordmark = parts[1];
    EXPECT_EQ(mark->property("size").toReal(), 26);
    EXPECT_FALSE(mark->property("animate").toBool());
    EXPECT_EQ(wordmark->property("size").toReal(), 15);
    EXPECT_DOUBLE_EQ(wordmark->property("tracking").toReal(), 0.14);
    EXPECT_EQ(wordmark->height(), 15) << "one line as high as the size";
    // Arabic mirrors the row and puts the wordmark left of the mark, so the gap runs from the
    // wordmark's right edge to the mark's left one. In English it is the other way round.
    const qreal gap = language == ScreenLanguage::arabic
                          ? mark->x() - wordmark->x() - wordmark->width()
                          : wordmark->x() - mark->x() - mark->width();
    EXPECT_EQ(gap, 9);
    EXPECT_EQ(attached(wordmark, u"Accessible.name"_s).toString(), u"Zelvo"_s);
    QQuickItem* word = wordmark->childItems().constFirst();
    EXPECT_EQ(word->property("readingDirection").toInt(), Qt::LeftToRight);
    // The effective alignment is the one after any layout mirroring, so this fails if the Arabic
    // page flips the word.
    EXPECT_EQ(word->property("effectiveHorizontalAlignment").toInt(), Qt::AlignLeft);
    stage.close();
  }
}

}  // namespace
}  // namespace zelvo::testing
