/*
 * Checks where a radial backdrop puts its gradient, which setter calls count as changes, and how
 * large a texture it asks for. The pictures come from calling paint() straight onto a QImage, so
 * no window is needed, and single pixels are compared with colours worked out by hand.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QVariantMap>
#include <cmath>

#include "shared/widgets/effects/zv_radial_backdrop.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The colour stays a QVariant so that a stop can carry either a QColor or a name such as
// "#1A0E0A".
QVariantMap stop(qreal position, const QVariant& color) {
  return {{u"position"_s, position}, {u"color"_s, color}};
}

// The backdrop painted at full resolution.
QImage paintedAt(ZvRadialBackdrop& backdrop, QSize size) {
  backdrop.setSize(size);
  QImage picture(size, QImage::Format_RGB32);
  // No test expects magenta, so a spot that paint() leaves bare fails the comparison.
  picture.fill(Qt::magenta);
  QPainter painter(&picture);
  backdrop.paint(&painter);
  return picture;
}

void expectColour(const QImage& picture, QPointF at, QColor expected) {
  const QRgb pixel = picture.pixel(at.toPoint());
  SCOPED_TRACE(::testing::Message() << "at (" << at.x() << ", " << at.y() << ")");
  EXPECT_NEAR(qRed(pixel), expected.red(), 3);
  EXPECT_NEAR(qGreen(pixel), expected.green(), 3);
  EXPECT_NEAR(qBlue(pixel), expected.blue(), 3);
}

struct Look {
  const char* name;
  QSize size;
  QPointF centre;
  qreal reach;
  QPointF expectedCentre;
  qreal expectedRadius;
};

TEST(RadialBackdropTest, TheGradientLiesAtItsAlignmentAndReachesItsShareOfTheShorterSide) {
  const QColor inner(200, 100, 0);
  const QColor middle(0, 100, 200);
  const QColor outer(10, 10, 10);
  // An alignment of 0 is the middle and -1 the left or top edge; the radius is the reach times the
  // shorter side. For the first look, y is (1 - 0.08) / 2 × 800 = 368 and the radius 0.8 × 800 =
  // 640.
  const Look looks[] = {
      {"a little above the middle", {1280, 800}, {0, -0.08}, 0.8, {640, 368}, 640},
      {"higher, small", {390, 844}, {0, -0.3}, 0.62, {195, 295.4}, 241.8},
      {"at the top edge", {700, 1000}, {0, -1}, 1.1, {350, 0}, 770},
      {"off to the start", {400, 400}, {-0.5, 0.5}, 0.5, {100, 300}, 200},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    ZvRadialBackdrop backdrop;
    backdrop.setCentre(look.centre);
    backdrop.setReach(look.reach);
    backdrop.setStops({stop(0, inner), stop(0.5, middle), stop(1, outer)});
    const QImage picture = paintedAt(backdrop, look.size);

    expectColour(picture, look.expectedCentre, inner);
    const QPointF halfway = look.expectedCentre + QPointF(look.expectedRadius / 2, 0);
    // The third look's halfway point, x = 350 + 385 = 735, lies past its width of 700.
    if (picture.rect().contains(halfway.toPoint())) {
      expectColour(picture, halfway, middle);
    }
    // Beyond the radius the last colour goes on, to the far corner.
    expectColour(picture, QPointF(look.size.width() - 1, look.size.height() - 1), outer);
  }
}

TEST(RadialBackdropTest, StopsTakeColourNamesAndColoursAndARepaintIsAskedOnlyForAChange) {
  ZvRadialBackdrop backdrop;
  int changes = 0;
  QObject::connect(&backdrop, &ZvRadialBackdrop::looksChanged, [&] { ++changes; });
  const QVariantList stops{stop(0, u"#1A0E0A"_s), stop(1, QColor(0x05, 0x05, 0x07))};
  backdrop.setStops(stops);
  backdrop.setStops(stops);
  // With one change expected in all, this also pins reach 1 and centre (0, 0) as a new backdrop's
  // values.
  backdrop.setReach(1);
  backdrop.setCentre({});
  EXPECT_EQ(changes, 1);

  // The radius is 100 here and the corner about 112 from the centre, so it shows the last colour.
  const QImage picture = paintedAt(backdrop, {200, 100});
  expectColour(picture, {100, 50}, QColor(0x1A, 0x0E, 0x0A));
  expectColour(picture, {0, 0}, QColor(0x05, 0x05, 0x07));
}

TEST(RadialBackdropTest, ThePictureHasAPixelForEveryFourByFourOfTheItem) {
  ZvRadialBackdrop backdrop;
  backdrop.setSize({1280, 800});
  EXPECT_EQ(backdrop.textureSize(), QSize(320, 200));
  // A quarter of 2 × 3 is less than a pixel, yet the texture must not be empty.
  backdrop.setSize({2, 3});
  EXPECT_EQ(backdrop.textureSize(), QSize(1, 1));
}

}  // namespace
}  // namespace zelvo
