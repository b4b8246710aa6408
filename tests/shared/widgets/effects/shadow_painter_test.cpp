/*
 * Checks the arithmetic and the pixels of blurred shadows, ambient glows and glass styles. A
 * shadow's path is followed in steps: blur to sigma, box and spread to shape, shape to painted
 * picture, and layout to an image source whose id a provider turns back into the same picture.
 * Painted pixels are held against the Gaussian's formula, against the same shadow painted larger,
 * or against values worked out by hand. The tests share no state and open no window; each builds
 * its own pictures and providers.
 */
#include "shared/widgets/effects/shadow_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <cmath>
#include <memory>
#include <variant>

#include "shared/widgets/effects/shadow_image_provider.h"
#include "shared/widgets/effects/shadow_layout.h"
#include "shared/widgets/effects/zv_effects.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The share of full ink (0 to 1) of a picture's pixel.
double ink(const QImage& picture, int x, int y) {
  // Only alpha is read, so this measures coverage for an opaque shadow colour; a see-through one
  // would scale the result down.
  return qAlpha(picture.pixel(x, y)) / 255.0;
}

// The standard normal distribution's share below `z`.
double normalBelow(double z) {
  // The normal distribution written with the complementary error function: 0 gives 0.5, 1 gives
  // about 0.84 and -1 about 0.16.
  return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

TEST(ShadowSigmaTest, ABlurBecomesASigmaAndAGivenSigmaIsUsedAsItStands) {
  struct Case {
    qreal blur;
    qreal sigma;
    qreal expected;
  };
  // A negative sigma means none is given, so the blur decides: 28 gives 0.57735 × 28 + 0.5 =
  // 16.67. Zero counts as given, hence blur 30 with sigma 0 stays sharp. A blur of 0 gives exactly
  // 0, without the added half.
  for (const Case& given : {Case{28, -1, 0.57735 * 28 + 0.5}, Case{80, -1, 0.57735 * 80 + 0.5},
                            Case{0, -1, 0}, Case{30, 8, 8}, Case{30, 0, 0}, Case{0, 6, 6}}) {
    SCOPED_TRACE(::testing::Message() << "blur " << given.blur << ", sigma " << given.sigma);
    EXPECT_DOUBLE_EQ(shadowSigma(given.blur, given.sigma), given.expected);
  }
}

TEST(ShadowShapeTest, SpreadGrowsOrShrinksTheShapeAndItsRadiusNeverBelowNothing) {
  struct Case {
    QSizeF box;
    qreal radius;
    qreal spread;
    ShadowShape expected;
  };
  // Spread moves each side, so it counts twice in a length and once in the radius: 180 - 2 × 12 =
  // 156 and 16 - 12 = 4. Each length stops at 0 by itself: with spread -40 the 100 × 50 box keeps
  // a width of 20 while its height would be -30. A radius of 999 is first cut to half the shorter
  // side.
  const Case cases[] = {
      {{180, 270}, 16, -12, {{156, 246}, 4}},  // a card at rest
      {{180, 270}, 16, -20, {{140, 230}, 0}},  // the radius stops at 0
      {{100, 50}, 14, 5, {{110, 60}, 19}},     // the focus ring's outer shadow
      {{100, 50}, 0, 3, {{106, 56}, 3}},
      {{100, 50}, 10, -40, {{20, 0}, 0}},    // the shape stops at nothing
      {{120, 40}, 999, 0, {{120, 40}, 20}},  // a pill: half the shorter side
      {{120, 40}, 20, -8, {{104, 24}, 12}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(::testing::Message() << given.box.width() << "x" << given.box.height() << " r "
                                      << given.radius << " spread " << given.spread);
    EXPECT_EQ(spreadShadowShape(given.box, given.radius, given.spread), given.expected);
  }
}

// A long straight edge of a shadow follows the Gaussian's profile: half the ink on the edge, 84 %
// one sigma inside, 16 % one sigma outside, and the ink ends near three sigma out.
TEST(ShadowPainterTest, AnEdgeFollowsTheGaussianOfTheSigmaAndTheInkEndsAboutThreeSigmaOut) {
  for (const qreal sigma : {2.0, 5.0, shadowSigma(28, -1), shadowSigma(80, -1)}) {
    SCOPED_TRACE(::testing::Message() << "sigma " << sigma);
    // The reach is a whole number of pixels made up by the blur's boxes, so it only comes near
    // three sigma; the tolerance grows with sigma for the same reason.
    EXPECT_NEAR(shadowReach(sigma), 3 * sigma, 0.7 * sigma);
    const int reach = shadowInkReach(sigma, 1);
    // More than twice the reach allowed above (2 × 3.7 sigma), so the middle row sees neither the
    // top nor the bottom edge, and the left edge's profile is not mixed with the right one's.
    const int side = int(8 * sigma) + 20;
    const QImage picture =
        paintShadow({.shape = QSize(side, side), .radius = 0, .sigma = sigma, .color = Qt::black});
    ASSERT_EQ(picture.size(), QSize(side + 2 * reach, side + 2 * reach));
    const int row = picture.height() / 2;
    const int edge = reach;  // the shape's left edge, between pixels edge - 1 and edge
    for (const double distance : {-1.0, 0.0, 1.0}) {
      // A pixel's ink is the Gaussian's share over the pixel's centre.
      const double offset = distance * sigma;
      // The pixel's centre rarely lies exactly at the wanted distance, so the expected ink is
      // taken at that centre. For sigma 2 and distance 1, the centre is 2.5 pixels inside the
      // edge, 1.25 sigma, which gives 0.89 rather than 0.84.
      const int x = int(std::floor(edge + offset));
      const double expected = normalBelow((x + 0.5 - edge) / sigma);
      EXPECT_NEAR(ink(picture, x, row), expected, 0.03) << "at " << distance << " sigma";
    }
    int firstInk = 0;
    // The width bound ends the scan on a row without ink; edge - firstInk is then negative and the
    // next expectation fails.
    while (firstInk < picture.width() && qAlpha(picture.pixel(firstInk, row)) == 0) {
      ++firstInk;
    }
    // The boxes end the ink a little before a Gaussian's three sigma, where it is faint.
    EXPECT_GE(edge - firstInk, 2.2 * sigma) << "the ink's reach";
    EXPECT_LE(edge - firstInk, 3.2 * sigma) << "the ink's reach";
  }
}

TEST(ShadowPainterTest, ABlurredShapeSpreadsItsInkSymmetricallyWithoutLosingAny) {
  QPainterPath square;
  // The square covers pixels 25 to 35 each way, so pixel 30 is the exact middle of both the square
  // and the 61-pixel picture. That makes pixels 20 and 40 mirror images of each other.
  square.addRect(25, 25, 11, 11);
  const QImage blurred = paintBlurredShape(QSize(61, 61), square, 3, Qt::white);
  qreal after = 0;
  for (int y = 0; y < 61; ++y) {
    for (int x = 0; x < 61; ++x) {
      after += qAlpha(blurred.pixel(x, y));
    }
  }
  // The blur may only move ink about, so the alphas must still add up to the square's own 121
  // opaque pixels. The picture's margin of 25 pixels is over eight sigma, so no ink is cut off at
  // its border; the one percent allows for rounding to whole levels.
  const qreal before = 11 * 11 * 255;
  EXPECT_NEAR(after, before, before * 0.01);
  // The square is only 11 pixels wide against a sigma of 3, so even its middle loses some ink to
  // the surroundings: about 0.93 remains along each axis, 0.87 of 255 for both.
  EXPECT_LT(qAlpha(blurred.pixel(30, 30)), 255);
  EXPECT_GT(qAlpha(blurred.pixel(30, 30)), 200);
  EXPECT_EQ(qAlpha(blurred.pixel(20, 30)), qAlpha(blurred.pixel(40, 30)));
  EXPECT_EQ(qAlpha(blurred.pixel(30, 20)), qAlpha(blurred.pixel(30, 40)));
  EXPECT_EQ(qAlpha(blurred.pixel(10, 30)), 0) << "beyond the blur's reach";
}

TEST(ShadowPainterTest, TheCentreHasTheColourAndItsAlphaPremultiplied) {
  struct Case {
    QColor color;
    QRgb centre;
  };
  // The expected channels are already multiplied by alpha. For the glow, alpha 0xA6 is 166, so
  // green 122 becomes 122 × 166 / 255 = 79, or 0x4F, and blue 61 becomes 40, or 0x28.
  const Case cases[] = {
      {QColor::fromRgba(0xCC000000), qRgba(0, 0, 0, 0xCC)},
      {QColor::fromRgba(0xA6FF7A3D), qRgba(0xA6, 0x4F, 0x28, 0xA6)},  // the primary glow
      {QColor::fromRgba(0xFFF5F1EB), qRgba(0xF5, 0xF1, 0xEB, 0xFF)},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.color.name(QColor::HexArgb).toStdString());
    const QImage picture =
        paintShadow({.shape = QSize(120, 80), .radius = 16, .sigma = 6, .color = given.color});
    // The middle is 40 pixels from the nearest edge, over six sigma, so the blur takes nothing
    // from it and it has the colour's full alpha.
    const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
    EXPECT_NEAR(qRed(centre), qRed(given.centre), 1);
    EXPECT_NEAR(qGreen(centre), qGreen(given.centre), 1);
    EXPECT_NEAR(qBlue(centre), qBlue(given.centre), 1);
    EXPECT_EQ(qAlpha(centre), qAlpha(given.centre));
  }
}

TEST(ShadowPainterTest, TheCornersAreRoundedByTheRadiusAndWithoutBlurTheShapeIsSharp) {
  // Sigma 0 has no reach, so the picture is exactly as large as the shape and its pixel (0, 0) is
  // the shape's own corner.
  const QImage sharp =
      paintShadow({.shape = QSize(40, 30), .radius = 10, .sigma = 0, .color = Qt::black});
  ASSERT_EQ(sharp.size(), QSize(40, 30));
  EXPECT_EQ(ink(sharp, 20, 15), 1);
  EXPECT_EQ(ink(sharp, 0, 15), 1) << "the straight left edge";
  EXPECT_EQ(ink(sharp, 0, 0), 0) << "the rounded corner";
  // Even this pixel's inner corner, (2, 2), is 8 × √2 = 11.3 from the arc's centre at (10, 10),
  // beyond the radius of 10, so smoothing gives it no ink either.
  EXPECT_EQ(ink(sharp, 1, 1), 0);

  // Blurred, a rounded corner holds less ink than a square one.
  const QImage rounded =
      paintShadow({.shape = QSize(60, 60), .radius = 20, .sigma = 4, .color = Qt::black});
  const QImage square =
      paintShadow({.shape = QSize(60, 60), .radius = 0, .sigma = 4, .color = Qt::black});
  // The picture starts this far outside the shape, so the same number on both axes finds the
  // shape's corner pixel in either picture.
  const int corner = shadowInkReach(4, 1);
  EXPECT_LT(ink(rounded, corner, corner) + 0.1, ink(square, corner, corner));
}

// A picture leaves out the edges of the blur's reach where no ink shows, and only those: blurred
// over the whole reach, the same shadow has no ink where the picture ends, and the picture's
// outermost pixels along a straight edge (one longer than the blur's reach on both sides) hold
// some.
TEST(ShadowPainterTest, APictureLeavesOutOnlyTheEdgesWhereNoInkShows) {
  struct Case {
    QSize shape;
    qreal radius;
    qreal sigma;
    QColor color;
  };
  const Case cases[] = {
      {{117, 188}, 4, shadowSigma(28, -1), QColor::fromRgba(0xCC000000)},  // a card at rest
      {{200, 300}, 2, shadowSigma(40, -1), QColor::fromRgba(0xE6000000)},  // a raised card
      {{300, 40}, 20, 6, QColor::fromRgba(0xA6FF7A3D)},                    // a glowing pill
      {{300, 300}, 0, shadowSigma(80, -1), Qt::black},
      {{60, 60}, 0, 2, QColor::fromRgba(0x14000000)},  // a faint one
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(::testing::Message() << "sigma " << given.sigma << " "
                                      << given.color.name(QColor::HexArgb).toStdString());
    const ShadowPicture shadow{
        .shape = given.shape, .radius = given.radius, .sigma = given.sigma, .color = given.color};
    // The width of the band left out on each side. It depends on the colour's alpha, since a
    // fainter colour rounds down to no ink sooner.
    const int left = shadowReach(given.sigma) - shadowInkReach(given.sigma, given.color.alphaF());
    const QImage whole = paintShadowOverItsReach(shadow);
    ASSERT_EQ(whole.size(), shadow.pictureSize() + QSize(2 * left, 2 * left));
    const QImage picture = paintShadow(shadow);
    const QRect kept(QPoint(left, left), shadow.pictureSize());
    ASSERT_EQ(picture.size(), kept.size());
    // Equality here means that trimming only crops: the pixels that stay must not shift or change
    // by a single level.
    EXPECT_TRUE(picture == whole.copy(kept));
    int inkLeftOut = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        // Alphas are never negative, so a sum of 0 proves each pixel outside the kept part empty.
        inkLeftOut += kept.contains(x, y) ? 0 : qAlpha(whole.pixel(x, y));
      }
    }
    EXPECT_EQ(inkLeftOut, 0);
    EXPECT_GT(qAlpha(picture.pixel(picture.width() / 2, 0)), 0) << "no inkless row kept";
  }
  // Guards against a trim that does nothing: if the two reaches were equal, the loop above would
  // still find no ink left out.
  EXPECT_LT(shadowInkReach(shadowSigma(28, -1), 0.8), shadowReach(shadowSigma(28, -1)) - 5)
      << "a card's shadow leaves out its widest band of nothing";
}

// A shadow of a long box drawn as a nine-patch of its small picture matches the shadow painted
// at the box's full size.
TEST(ShadowLayoutTest, TheNinePatchOfTheSmallPictureMatchesTheFullShadow) {
  const QColor color = QColor::fromRgba(0xCC000000);
  const qreal sigma = shadowSigma(28, -1);
  // The spread turns the 300 × 420 box into a 276 × 396 shape and its radius of 16 into 4, the
  // values the full-size shadow is painted with below.
  const ZvShadowLayout layout = layoutShadow(QSizeF(300, 420), 16, sigma, -12, color);
  ASSERT_FALSE(layout.source.isEmpty());
  const auto picture = effectPictureFromId(layout.source.section(u'/', 3, -1));
  ASSERT_TRUE(picture && std::holds_alternative<ShadowPicture>(*picture));
  const QImage small = paintShadow(std::get<ShadowPicture>(*picture));
  const QImage full =
      paintShadow({.shape = QSize(276, 396), .radius = 4, .sigma = sigma, .color = color});
  ASSERT_EQ(layout.picture.size().toSize(), full.size());
  // The small picture is two borders around a single middle pixel, which is the one stretched over
  // the rest.
  ASSERT_EQ(small.width(), 2 * layout.horizontalBorder + 1);
  ASSERT_EQ(small.height(), 2 * layout.verticalBorder + 1);

  // Where a target pixel takes its colour from in the small picture.
  const auto source = [](int at, int target, int border) {
    // The near border maps one to one, the far border is shifted back, and what lies between takes
    // the middle pixel. With a border of 10 and a target of 100, the picture is 21 long: 90 maps
    // to 90 - 79 = 11, 99 to 20, and 10 to 89 to pixel 10.
    return at < border ? at : at >= target - border ? at - (target - 2 * border - 1) : border;
  };
  int worst = 0;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      const QRgb patched = small.pixel(source(x, full.width(), layout.horizontalBorder),
                                       source(y, full.height(), layout.verticalBorder));
      // The colour is black, so alpha is the only channel in which the two can differ.
      worst = std::max(worst, std::abs(qAlpha(patched) - qAlpha(full.pixel(x, y))));
    }
  }
  EXPECT_LE(worst, 1);
}

TEST(ShadowLayoutTest, BoxesWithTheSameCornersShareOnePictureAndShortAxesHoldTheWholeShape) {
  const QColor color = QColor::fromRgba(0xCC000000);
  const qreal sigma = shadowSigma(28, -1);
  const ZvShadowLayout card = layoutShadow(QSizeF(180, 270), 16, sigma, -12, color);
  const ZvShadowLayout wider = layoutShadow(QSizeF(240, 300), 16, sigma, -12, color);
  // Both boxes spread to a radius of 4 and are long enough for a middle pixel, so their size drops
  // out of the source and one cached picture can serve both.
  EXPECT_EQ(card.source, wider.source);
  EXPECT_TRUE(card.source.startsWith(u"image://zvshadow/"_s));
  const int reach = shadowReach(sigma);
  const int inkReach = shadowInkReach(sigma, color.alphaF());
  // In the box's coordinates: the shape starts 12 inside the box because of the spread, and the
  // ink goes inkReach further out again.
  EXPECT_EQ(card.picture,
            QRectF(12 - inkReach, 12 - inkReach, 156 + 2 * inkReach, 246 + 2 * inkReach));
  // From the picture's edge inwards: the ink outside the shape, the corner's radius, then the
  // blur's full reach, past which the corner no longer affects the edge. A smaller border would
  // stretch pixels that still vary.
  EXPECT_EQ(card.horizontalBorder, 4 + reach + inkReach);
  EXPECT_FALSE(card.solid);

  // A pill 40 high: its height is too short for a middle row, its width is not.
  const ZvShadowLayout pill = layoutShadow(QSizeF(400, 40), 20, 6, 0, color);
  // A border of 0 marks an axis that is not split: the picture holds the whole height, so this
  // source serves only boxes as high as this one.
  EXPECT_EQ(pill.verticalBorder, 0);
  EXPECT_EQ(pill.horizontalBorder, 20 + shadowReach(6) + shadowInkReach(6, color.alphaF()));
  EXPECT_TRUE(pill.source.contains(u"/20/6/"_s));
}

TEST(ShadowLayoutTest, WithoutBlurTheShadowIsItsShapeAndNothingInvisibleOrOversizedIsDrawn) {
  const ZvShadowLayout ring = layoutShadow(QSizeF(100, 50), 14, 0, 5, QColor(0xF5, 0xF1, 0xEB));
  EXPECT_TRUE(ring.solid);
  EXPECT_EQ(ring.shape, QRectF(-5, -5, 110, 60));
  EXPECT_EQ(ring.radius, 19);
  EXPECT_TRUE(ring.source.isEmpty());

  EXPECT_TRUE(layoutShadow(QSizeF(100, 50), 14, 8, 0, Qt::transparent).source.isEmpty());
  EXPECT_TRUE(layoutShadow(QSizeF(100, 50), 14, 8, -30, Qt::black).source.isEmpty())
      << "the shape shrank to nothing";
  // The radius matters as much as the size: at half the box, neither axis has a straight part to
  // stretch, so the picture would have to hold the whole shape. The same box with small corners
  // would need only a small picture.
  EXPECT_TRUE(layoutShadow(QSizeF(5000, 5000), 2500, 20, 0, Qt::black).source.isEmpty())
      << "larger than any picture";
}

TEST(ShadowImageProviderTest, AnIdNamesItsPictureAndHostileIdsNameNothing) {
  ZvShadowImageProvider provider;
  const ShadowPicture shadow{.shape = QSize(30, 20), .radius = 4.5, .sigma = 3, .color = Qt::red};
  const QString id = shadowPictureId(shadow);
  // The id must carry all that the picture is painted from, the fractional radius included, or the
  // round trip would give another picture.
  EXPECT_EQ(effectPictureFromId(id), EffectPicture(shadow));
  QSize size;
  EXPECT_EQ(provider.requestImage(id, &size, {}).size(), shadow.pictureSize());
  EXPECT_EQ(size, shadow.pictureSize());

  const AmbientPicture ambient{.size = QSize(500, 400), .color = QColor::fromRgba(0x387CC4FF)};
  EXPECT_EQ(effectPictureFromId(ambientPictureId(ambient)), EffectPicture(ambient));
  EXPECT_EQ(provider.requestImage(ambientPictureId(ambient), nullptr, {}).size(), ambient.size);

  // An id must have exactly its parts, each in range. The list tries missing and surplus parts, a
  // colour without alpha digits, negative and non-finite numbers, a width beyond 32 bits, a finite
  // sigma too large to use, an unknown kind, and very long text.
  const QString hostile[] = {
      u""_s,
      u"/"_s,
      u"///"_s,
      u"x/1/2/ff000000"_s,
      u"30x20/4/3/ff0000"_s,
      u"30x20/4/3/zzzzzzzz"_s,
      u"-30x20/4/3/ff000000"_s,
      u"30x-20/4/3/ff000000"_s,
      u"30x20/-4/3/ff000000"_s,
      u"30x20/4/-3/ff000000"_s,
      u"30x20/nan/3/ff000000"_s,
      u"30x20/4/inf/ff000000"_s,
      u"30x20/4/1e308/ff000000"_s,
      u"99999999999x20/4/3/ff000000"_s,
      u"2048x2048/0/10/ff000000"_s,  // the blur's reach takes it past the largest picture
      u"30x20/4/3/ff000000/more"_s,
      u"30x20x5/4/3/ff000000"_s,
      u"ambient/3000x10/ff000000"_s,
      u"ambient/10x10"_s,
      u"glow/10x10/ff000000"_s,
      QString(100000, u'/'),
      QString(100000, u'9') + u"x1/0/1/ff000000"_s};
  for (const QString& hostileId : hostile) {
    // Cut short so that a failure does not print an id of 100,000 characters.
    SCOPED_TRACE(hostileId.left(40).toStdString());
    EXPECT_FALSE(effectPictureFromId(hostileId).has_value());
    EXPECT_TRUE(provider.requestImage(hostileId, &size, {}).isNull());
    // size still holds the shadow's size from above, so the first of these requests passes only if
    // the provider overwrites it on failure too.
    EXPECT_TRUE(size.isEmpty());
  }
}

TEST(AmbientTextureProviderTest, ServesGlowsAndNothingElse) {
  ZvAmbientTextureProvider provider;
  const AmbientPicture ambient{.size = QSize(500, 400), .color = QColor::fromRgba(0x387CC4FF)};
  QSize size;
  // The caller owns the factory that requestTexture() returns, so it goes straight into a
  // unique_ptr.
  const std::unique_ptr<QQuickTextureFactory> glow(
      provider.requestTexture(ambientPictureId(ambient), &size, {}));
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(size, ambient.size);
  EXPECT_EQ(glow->image(), paintAmbient(ambient));

  const ShadowPicture shadow{.shape = QSize(30, 20), .radius = 4.5, .sigma = 3, .color = Qt::red};
  // The first id is well formed and names a shadow, which must be refused here all the same; the
  // second is a glow that is too large.
  for (const QString& id : {shadowPictureId(shadow), u"ambient/3000x10/ff000000"_s, u""_s}) {
    SCOPED_TRACE(id.toStdString());
    EXPECT_EQ(std::unique_ptr<QQuickTextureFactory>(provider.requestTexture(id, nullptr, {})),
              nullptr);
  }
}

TEST(AmbientTest, TheGlowFadesFromItsCentreToTheEdgeOfItsCircle) {
  EXPECT_EQ(ambientSource(360, 360, QColor(0xFF, 0x7A, 0x3D), 0.22),
            u"image://zvambient/ambient/500x500/1cff7a3d"_s);  // 0.5 × 0.22 of 255
  EXPECT_TRUE(ambientSource(360, 360, Qt::red, 0).isEmpty());
  EXPECT_TRUE(ambientSource(3000, 360, Qt::red, 1).isEmpty());

  // The circle's radius is half the shorter side, 180, about the centre (220, 180), although the
  // picture is wider than it is high.
  const QImage glow =
      paintAmbient({.size = QSize(440, 360), .color = QColor::fromRgba(0x80FF7A3D)});
  EXPECT_NEAR(qAlpha(glow.pixel(220, 180)), 0x80, 1);
  // At 0.42 of the radius, 75 pixels out, 0.6 of the centre's alpha is left: 0.6 × 128 = 76.8.
  EXPECT_NEAR(qAlpha(glow.pixel(220 + int(0.42 * 180), 180)), 0.6 * 0x80, 2);
  EXPECT_EQ(qAlpha(glow.pixel(220 + 181, 180)), 0) << "beyond the circle of half the shorter side";
  EXPECT_EQ(qAlpha(glow.pixel(0, 0)), 0);
}

TEST(GlassStyleTest, LightAndDarkHaveTheirOwnBlurTintAndBorderUnlessGiven) {
  struct Case {
    bool light;
    QColor tint;
    QColor border;
    GlassStyle expected;
  };
  const QColor buttonTint = QColor::fromRgba(0x1AFFFFFF);
  const QColor buttonBorder = QColor::fromRgba(0x24FFFFFF);
  // An invalid QColor, written {}, means not given and takes the default. Qt::transparent is a
  // valid colour, so the last case keeps it as the tint instead of falling back to the dark one,
  // while its border still takes the default.
  const Case cases[] = {
      {true, {}, {}, {8, QColor::fromRgba(0x14FFFFFF), QColor::fromRgba(0x1FFFFFFF)}},
      {false, {}, {}, {11, QColor::fromRgba(0x9E101016), QColor::fromRgba(0x14FFFFFF)}},
      {true, buttonTint, buttonBorder, {8, buttonTint, buttonBorder}},
      {false, Qt::transparent, {}, {11, Qt::transparent, QColor::fromRgba(0x14FFFFFF)}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (given.light ? "light" : "dark") << " tint " << given.tint.isValid()
                 << " border " << given.border.isValid());
    const GlassStyle style = glassStyle(given.light, given.tint, given.border);
    EXPECT_EQ(style.sigma, given.expected.sigma);
    EXPECT_EQ(style.tint.rgba(), given.expected.tint.rgba());
    EXPECT_EQ(style.border.rgba(), given.expected.border.rgba());
  }
}

}  // namespace
}  // namespace zelvo
