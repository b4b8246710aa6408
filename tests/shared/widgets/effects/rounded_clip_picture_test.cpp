#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QQuickWindow>
#include <QRect>
#include <QSGRendererInterface>
#include <cmath>
#include <numbers>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kRoundedClipProbe = testsFileUrl(u"shared/widgets/effects/RoundedClipProbe.qml");
const QRect kPicture(40, 40, 240, 136);
constexpr int kRadius = 24;

// Whether the pixel is mostly the blue ground.
bool ground(QColor pixel) {
  return pixel.blue() > 127;
}

// The probe's picture, red over green, on the scene graph the program was built for: the software
// one offscreen, the OpenGL one under Xvfb.
using RoundedClipPictureTest = ScreenTest;

TEST_F(RoundedClipPictureTest, ThePictureShowsUprightCutToItsRoundedCornersWhereShadersRun) {
  screen.load(ScreenSource::file(kRoundedClipProbe), {}, kCompactWindow);
  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  const auto at = [&](int x, int y) {
    return picture.pixelColor(kPicture.topLeft() + QPoint(x, y));
  };

  // Upright: red above, green below, out to the straight edges.
  const int right = kPicture.width() - 1;
  const int bottom = kPicture.height() - 1;
  for (const QPoint point : {QPoint(kPicture.width() / 2, 0), QPoint(0, kPicture.height() / 4),
                             QPoint(right, kPicture.height() / 4)}) {
    EXPECT_EQ(at(point.x(), point.y()), QColor(Qt::red)) << point.x() << ", " << point.y();
  }
  for (const QPoint point :
       {QPoint(kPicture.width() / 2, bottom), QPoint(0, kPicture.height() * 3 / 4),
        QPoint(right, kPicture.height() * 3 / 4)}) {
    EXPECT_EQ(at(point.x(), point.y()), QColor(Qt::green)) << point.x() << ", " << point.y();
  }

  // Each corner shows the ground beyond its curve, with the pixels it crosses in between; the
  // software renderer runs no shaders and shows the picture square.
  const bool cut =
      screen.window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
  const double beyondCurve = (4 - std::numbers::pi) / 4 * kRadius * kRadius;
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
    SCOPED_TRACE(::testing::Message() << "corner " << corner.x() << ", " << corner.y());
    const int stepX = corner.x() == 0 ? 1 : -1;
    const int stepY = corner.y() == 0 ? 1 : -1;
    int grounds = 0;
    int blended = 0;
    for (int y = 0; y < kRadius; ++y) {
      for (int x = 0; x < kRadius; ++x) {
        const QColor pixel = at(corner.x() + stepX * x, corner.y() + stepY * y);
        grounds += ground(pixel) ? 1 : 0;
        blended += pixel.blue() > 20 && pixel.blue() < 235 ? 1 : 0;
      }
    }
    EXPECT_EQ(ground(at(corner.x(), corner.y())), cut);
    EXPECT_NEAR(grounds, cut ? beyondCurve : 0, kRadius / 2);
    EXPECT_EQ(blended > kRadius / 2, cut) << "the curve is smoothed";
  }
}

// The white square of the probe's picture, magnified 1.5 times about the picture's centre and
// moved by (12, -8): from (96, 40) to (96, 18), 36 pixels a side, where shaders run; where they do
// not, the source shows as it lies, its 24 pixels at (96, 40).
TEST_F(RoundedClipPictureTest, TheSourceShowsMagnifiedAboutItsCentreAndMovedWithinTheCut) {
  screen.load(ScreenSource::file(kRoundedClipProbe), {{u"zoom"_s, 1.5}, {u"shift"_s, QPointF(12, -8)}},
              kCompactWindow);
  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  const bool cut =
      screen.window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
  const QRect square = cut ? QRect(96, 18, 36, 36) : QRect(96, 40, 24, 24);
  const auto white = [&](QPoint point) {
    return picture.pixelColor(kPicture.topLeft() + point).blue() > 127 &&
           picture.pixelColor(kPicture.topLeft() + point).red() > 127;
  };
  // Across the middle of the square each way, white within it and not a pixel beyond.
  const QPoint middle = square.center();
  for (int x = square.left() - 6; x <= square.right() + 6; ++x) {
    const bool inside = x >= square.left() + 1 && x <= square.right() - 1;
    const bool outside = x <= square.left() - 2 || x >= square.right() + 2;
    if (inside || outside) {
      EXPECT_EQ(white(QPoint(x, middle.y())), inside) << "x " << x;
    }
  }
  for (int y = square.top() - 6; y <= square.bottom() + 6; ++y) {
    const bool inside = y >= square.top() + 1 && y <= square.bottom() - 1;
    const bool outside = y <= square.top() - 2 || y >= square.bottom() + 2;
    if (inside || outside) {
      EXPECT_EQ(white(QPoint(middle.x(), y)), inside) << "y " << y;
    }
  }
}

}  // namespace
}  // namespace zelvo::testing
