#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "support/picture_difference.h"
#include "support/screen_test.h"
#include "support/test_files.h"

namespace zelvo::testing {
namespace {

const QUrl kRoundedBoxProbe = testsFileUrl(u"shared/design/RoundedBoxProbe.qml");
const QRect kBox(40, 40, 200, 100);
const QPoint kRectangleOffset(0, 160);
const QRect kClearBox(260, 40, 100, 100);

// The probe's boxes on the scene graph the program was built for: the software one offscreen,
// the OpenGL one under Xvfb.
using RoundedBoxPictureTest = ScreenTest;

TEST_F(RoundedBoxPictureTest, ABoxLooksAsRectangleDrawsTheSameBox) {
  screen.load(ScreenSource::file(kRoundedBoxProbe), {}, kCompactWindow);
  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  const auto at = [&](QPoint point) { return picture.pixelColor(kBox.topLeft() + point); };

  EXPECT_EQ(at(QPoint(100, 50)), QColor(Qt::red)) << "the fill";
  EXPECT_EQ(at(QPoint(1, 50)), QColor(Qt::green)) << "the border, inside the edge";
  EXPECT_EQ(at(QPoint(100, 98)), QColor(Qt::green));
  EXPECT_EQ(at(QPoint(6, 50)), QColor(Qt::red)) << "the fill, beside the border";
  EXPECT_EQ(at(QPoint(0, 0)), QColor(Qt::blue)) << "beyond the corner's curve";
  EXPECT_EQ(at(QPoint(199, 99)), QColor(Qt::blue));

  // Away from the curves, where smoothing may differ, every pixel is Rectangle's.
  EXPECT_LT(differingPixels(picture, kBox, kRectangleOffset, 96), 40);
}

TEST_F(RoundedBoxPictureTest, ABoxWithNothingToShowLeavesWhatLiesBelow) {
  screen.load(ScreenSource::file(kRoundedBoxProbe), {}, kCompactWindow);
  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  for (const QPoint point : {kClearBox.topLeft(), kClearBox.center(), kClearBox.bottomRight()}) {
    EXPECT_EQ(picture.pixelColor(point), QColor(Qt::blue)) << point.x() << ", " << point.y();
  }
}

}  // namespace
}  // namespace zelvo::testing
