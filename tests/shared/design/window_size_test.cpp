#include "shared/design/window_size.h"

#include <gtest/gtest.h>

#include <limits>

#include "shared/design/display_features.h"

namespace zelvo {
namespace {

TEST(WindowSizeTest, ClassifiesByWidth) {
  const struct {
    qreal width;
    ZvWindowSize expected;
  } cases[] = {
      {0, ZvWindowSize::Compact},
      {599.5, ZvWindowSize::Compact},
      {600, ZvWindowSize::Medium},
      {839.9, ZvWindowSize::Medium},
      {840, ZvWindowSize::Expanded},
      {3840, ZvWindowSize::Expanded},
      {std::numeric_limits<qreal>::quiet_NaN(), ZvWindowSize::Compact},
      {std::numeric_limits<qreal>::infinity(), ZvWindowSize::Expanded},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(zvWindowSizeOf(testCase.width), testCase.expected) << testCase.width;
  }
}

TEST(VerticalHingeTest, ReportsTheFirstHingeOrFoldTallerThanWide) {
  using Kind = DisplayFeature::Kind;
  const DisplayFeature horizontalHinge{Kind::Hinge, QRectF(0, 400, 800, 20)};
  const DisplayFeature tallCutout{Kind::Cutout, QRectF(10, 0, 20, 60)};
  const DisplayFeature verticalFold{Kind::Fold, QRectF(400, 0, 0, 800)};
  const DisplayFeature verticalHinge{Kind::Hinge, QRectF(600, 0, 20, 800)};
  const DisplayFeature square{Kind::Hinge, QRectF(0, 0, 30, 30)};

  EXPECT_EQ(zvVerticalHinge({}), std::nullopt);
  EXPECT_EQ(zvVerticalHinge({horizontalHinge, tallCutout, square}), std::nullopt);
  EXPECT_EQ(zvVerticalHinge({horizontalHinge, tallCutout, verticalFold, verticalHinge}),
            verticalFold.bounds);
  EXPECT_EQ(zvVerticalHinge({verticalHinge, verticalFold}), verticalHinge.bounds);
}

}  // namespace
}  // namespace zelvo
