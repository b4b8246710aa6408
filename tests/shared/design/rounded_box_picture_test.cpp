#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "support/picture_difference.h"
#include "support/screen_test.h"
#include "support/test_files.h"

namespace zelvo::testing {
namespace {

using namespace std::chrono_literals;

const QUrl kRoundedBoxProbe = testsFileUrl(u"shared/design/RoundedBoxProbe.qml");
const QUrl kColourChangeProbe = testsFileUrl(u"shared/design/ColourChangeProbe.qml");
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

// A box shows the colour it is made with at once, and a colour given later over its change's
// duration, through the same colours a ColorAnimation shows (a see-through end included).
TEST_F(RoundedBoxPictureTest, AColourChangeShowsAsAColorAnimationShowsIt) {
  QQuickItem* root = screen.load(ScreenSource::file(kColourChangeProbe), {}, kCompactWindow);
  const auto shown = [&] {
    const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
    return std::pair(picture.pixelColor(70, 70), picture.pixelColor(190, 70));
  };
  EXPECT_EQ(shown(), std::pair(QColor(Qt::red), QColor(Qt::red))) << "made red";

  root->setProperty("shown", QColor(0, 255, 0, 128));
  std::vector<QColor> boxColours;
  for (int frame = 0; frame < 12; ++frame) {
    screen.advance(16ms);
    const auto [box, reference] = shown();
    EXPECT_EQ(box, reference) << "after " << (frame + 1) * 16 << " ms";
    boxColours.push_back(box);
  }
  const QColor end = boxColours.back();
  EXPECT_NEAR(end.green(), 128, 1) << "half green over blue at the end";
  EXPECT_GE(std::ranges::count_if(boxColours,
                                  [&](const QColor& box) { return box != Qt::red && box != end; }),
            6)
      << "the change is shown gradually";
}

}  // namespace
}  // namespace zelvo::testing
