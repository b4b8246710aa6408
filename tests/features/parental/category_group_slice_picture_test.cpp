#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "support/picture_difference.h"
#include "support/screen_test.h"
#include "support/test_files.h"

namespace zelvo::testing {
namespace {

const QUrl kGroupSliceProbe = testsFileUrl(u"features/parental/GroupSliceProbe.qml");
// The group of three rows and the row alone, and how far right their Rectangle pictures lie.
const QRect kGroup(40, 40, 300, 170);
const QRect kAlone(40, 260, 300, 56);
const QPoint kRectanglesOffset(360, 0);
const QColor kGround(Qt::blue);
const QColor kFill(Qt::red);
const QColor kEdge(Qt::green);
const QColor kDivider(Qt::yellow);

// The probe's rows on the scene graph the program was built for: the software one offscreen, the
// OpenGL one under Xvfb.
using CategoryGroupSlicePictureTest = ScreenTest;

TEST_F(CategoryGroupSlicePictureTest, TheRowsMakeOneRoundedGroupAsRectanglesDrawIt) {
  screen.load(ScreenSource::file(kGroupSliceProbe), {}, kMediumWindow);
  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  const auto at = [&](const QRect& area, QPoint point) {
    return picture.pixelColor(area.topLeft() + point);
  };

  const struct {
    QPoint point;
    QColor colour;
    const char* what;
  } group[] = {
      {{0, 0}, kGround, "beyond the top corner's curve"},
      {{299, 169}, kGround, "beyond the bottom corner's curve"},
      {{150, 0}, kEdge, "the top edge"},
      {{150, 169}, kEdge, "the bottom edge"},
      {{0, 28}, kEdge, "the first row's side"},
      {{0, 85}, kEdge, "the middle row's side"},
      {{299, 140}, kEdge, "the last row's side"},
      {{150, 28}, kFill, "the first row's fill"},
      {{1, 85}, kFill, "the fill, beside the side"},
      {{150, 56}, kDivider, "the divider above the second row"},
      {{0, 113}, kDivider, "the divider above the last row, across the side"},
      {{150, 114}, kFill, "below the divider"},
  };
  for (const auto& [point, colour, what] : group) {
    EXPECT_EQ(at(kGroup, point), colour) << what;
  }
  EXPECT_EQ(at(kAlone, QPoint(0, 0)), kGround) << "a row alone rounds all four corners";
  EXPECT_EQ(at(kAlone, QPoint(299, 55)), kGround);
  EXPECT_EQ(at(kAlone, QPoint(150, 55)), kEdge);

  // Away from the curves, where smoothing may differ, every pixel is the Rectangles'.
  for (const QRect& area : {kGroup, kAlone}) {
    EXPECT_LT(differingPixels(picture, area, kRectanglesOffset, 96), 40) << area.y();
  }
}

}  // namespace
}  // namespace zelvo::testing
