#include <QColor>
#include <QImage>
#include <QPoint>
#include <QQuickWindow>
#include <QRect>
#include <QSGRendererInterface>
#include <cmath>
#include <numbers>

#include "support/screen_test.h"
#include "support/test_files.h"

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

}  // namespace
}  // namespace zelvo::testing
