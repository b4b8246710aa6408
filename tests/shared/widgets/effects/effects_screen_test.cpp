#include <QColor>
#include <QImage>
#include <QQuickItem>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kEffectsProbe = testsFileUrl(u"shared/widgets/effects/EffectsProbe.qml");

void expectColourNear(const QImage& picture, int x, int y, QRgb expected, int tolerance) {
  const QRgb pixel = picture.pixel(x, y);
  SCOPED_TRACE(::testing::Message() << "at (" << x << ", " << y << ")");
  EXPECT_NEAR(qRed(pixel), qRed(expected), tolerance);
  EXPECT_NEAR(qGreen(pixel), qGreen(expected), tolerance);
  EXPECT_NEAR(qBlue(pixel), qBlue(expected), tolerance);
}

// `over` with `colour` of `alpha` laid on it.
QRgb blend(QRgb over, QRgb colour, double alpha) {
  const auto channel = [&](int below, int above) { return int(below + (above - below) * alpha); };
  return qRgb(channel(qRed(over), qRed(colour)), channel(qGreen(over), qGreen(colour)),
              channel(qBlue(over), qBlue(colour)));
}

class EffectsScreenTest : public ScreenTest {
 protected:
  QImage load() {
    screen.load(ScreenSource::file(kEffectsProbe), {}, kExpandedWindow);
    return screen.grab().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(EffectsScreenTest, ABlurredShadowShowsAroundItsCardAndSharesItsPictureAcrossSizes) {
  const QImage picture = load();
  // Below the card, where the shadow (shrunk by 12, moved down by 12) shows its blurred edge.
  EXPECT_GT(qRed(picture.pixel(110, 226)), 60);
  EXPECT_EQ(qGreen(picture.pixel(110, 226)), 0);
  EXPECT_EQ(picture.pixel(110, 290), qRgb(0, 0, 0)) << "beyond the blur's reach";
  EXPECT_EQ(picture.pixel(100, 120), qRgb(255, 255, 255)) << "the card covers its shadow";

  QQuickItem* card = screen.item(u"cardShadow")->findChild<QQuickItem*>(u"shadowPicture"_s);
  QQuickItem* wide = screen.item(u"wideCardShadow")->findChild<QQuickItem*>(u"shadowPicture"_s);
  ASSERT_TRUE(card && wide);
  EXPECT_EQ(card->property("status").toInt(), 1) << "the picture is ready";
  EXPECT_EQ(card->property("source"), wide->property("source"));
  // The wide shadow's middle, well inside its shape, is at full strength.
  EXPECT_EQ(picture.pixel(190, 672), qRgb(255, 0, 0));
}

TEST_F(EffectsScreenTest, ShadowsWithoutBlurDrawTheFocusRingOutsideTheShape) {
  const QImage picture = load();
  expectColourNear(picture, 401, 60, qRgb(0xFF, 0x7A, 0x3D), 0);  // the button
  expectColourNear(picture, 398, 60, qRgb(0x08, 0x08, 0x0B), 0);  // the 3-pixel gap
  expectColourNear(picture, 396, 60, qRgb(0xF5, 0xF1, 0xEB), 0);  // the 2-pixel ring
  expectColourNear(picture, 394, 60, qRgb(0, 0, 0), 0);
}

// With the software renderer the glass draws its tint, border and content, but no blur.
TEST_F(EffectsScreenTest, GlassWithoutAGraphicsApiDrawsTintBorderAndContent) {
  QImage picture = load();
  EXPECT_FALSE(screen.item(u"glassBlur")->property("active").toBool());
  const QRgb darkTint = qRgb(0x10, 0x10, 0x16);
  const double darkAlpha = 158 / 255.0;
  // Stripes run from x 40, 4 pixels each, black first: x 180 is white, 184 black.
  expectColourNear(picture, 180, 390, blend(qRgb(255, 255, 255), darkTint, darkAlpha), 2);
  expectColourNear(picture, 184, 390, blend(qRgb(0, 0, 0), darkTint, darkAlpha), 2);
  // The border lies beside the tint, not over it.
  expectColourNear(picture, 184, 340, blend(qRgb(0, 0, 0), qRgb(255, 255, 255), 20 / 255.0), 2);
  expectColourNear(picture, 95, 355, qRgb(0, 255, 0), 0);  // the content, inside the padding

  screen.item(u"glass")->setProperty("light", true);
  screen.advance(std::chrono::milliseconds(16));
  picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  expectColourNear(picture, 184, 390, blend(qRgb(0, 0, 0), qRgb(255, 255, 255), 20 / 255.0), 2);
}

TEST_F(EffectsScreenTest, AnAmbientGlowReachesSeventyBeyondItsCore) {
  const QImage picture = load();
  QQuickItem* ambient = screen.item(u"ambient");
  EXPECT_EQ(ambient->position(), QPointF(830, 230));
  EXPECT_EQ(ambient->size(), QSizeF(240, 240));
  EXPECT_FALSE(ambient->isEnabled());
  expectColourNear(picture, 950, 350, blend(qRgb(0, 0, 0), qRgb(0xFF, 0x7A, 0x3D), 0.5), 2);

  QQuickItem* end = screen.item(u"endAmbient");
  EXPECT_EQ(end->position(), QPointF(screen.root()->width() - 20 + 70 - 200, -60));
  EXPECT_EQ(end->size(), QSizeF(200, 180));
}

}  // namespace
}  // namespace zelvo::testing
