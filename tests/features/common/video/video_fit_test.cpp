/*
 * Passes a box, a picture size, an optional ratio and a fit to videoPictureRect and compares the
 * rectangle it returns. The table covers the three fits, a ratio that replaces the picture's own,
 * and unusable ratios, pictures and boxes.
 */
#include "features/common/video/video_fit.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelvo {
namespace {

struct FitCase {
  const char* name;
  QSizeF box;
  // {} is Qt's invalid size of -1 x -1. Dividing its sides would give a believable ratio of 1, and
  // "NoPicture" would become a 600 x 600 square instead of the expected whole box.
  QSizeF picture;
  std::optional<double> aspectRatio;
  VideoFit fit;
  // In the box's coordinates; x or y is negative where Cover reaches beyond the box.
  QRectF expected;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name;
}

class VideoFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(VideoFitTest, PlacesThePicture) {
  const FitCase& c = GetParam();
  const QRectF rect = videoPictureRect(c.box, c.picture, c.aspectRatio, c.fit);
  // The tolerance absorbs rounding, since values such as 1066.67 have no exact binary form. A NaN
  // in the result fails too, because no comparison with it holds.
  EXPECT_NEAR(rect.x(), c.expected.x(), 1e-9);
  EXPECT_NEAR(rect.y(), c.expected.y(), 1e-9);
  EXPECT_NEAR(rect.width(), c.expected.width(), 1e-9);
  EXPECT_NEAR(rect.height(), c.expected.height(), 1e-9);
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kWide = 16.0 / 9.0;

// The picture is scaled by its aspect and centred. For 1920 x 1080 in 800 x 800, Contain keeps the
// width: 800 / (16/9) = 450 high, with (800 - 450) / 2 = 175 above. Cover keeps the height: 800 *
// 16/9 = 1422.2 wide, with x = (800 - 1422.2) / 2 = -311.1. An empty or NaN box gives an empty
// rectangle even under Fill, which otherwise returns the box unchanged.
INSTANTIATE_TEST_SUITE_P(
    Fits, VideoFitTest,
    ::testing::Values(
        // Contain: bars above and below a wider picture, beside a narrower one.
        FitCase{"ContainWiderPicture",
                {800, 800},
                {1920, 1080},
                {},
                VideoFit::Contain,
                {0, 175, 800, 450}},
        FitCase{"ContainNarrowerPicture",
                {1600, 800},
                {640, 480},
                {},
                VideoFit::Contain,
                {266.6666666666667, 0, 1066.6666666666667, 800}},
        FitCase{"ContainSameAspect",
                {1280, 720},
                {1920, 1080},
                {},
                VideoFit::Contain,
                {0, 0, 1280, 720}},
        // Cover: the picture reaches beyond the box on the other axis.
        FitCase{"CoverWiderPicture",
                {800, 800},
                {1920, 1080},
                {},
                VideoFit::Cover,
                {-311.1111111111111, 0, 1422.2222222222222, 800}},
        FitCase{"CoverNarrowerPicture",
                {1600, 800},
                {640, 480},
                {},
                VideoFit::Cover,
                {0, -200, 1600, 1200}},
        // Fill: the whole box, whatever the picture.
        FitCase{"Fill", {1600, 800}, {640, 480}, {}, VideoFit::Fill, {0, 0, 1600, 800}},
        FitCase{"FillIgnoresTheRatio",
                {1600, 800},
                {640, 480},
                kWide,
                VideoFit::Fill,
                {0, 0, 1600, 800}},
        // A given ratio stands in for the picture's own (16:9 over a 4:3 picture).
        FitCase{"RatioOverridesThePicture",
                {1600, 1200},
                {640, 480},
                kWide,
                VideoFit::Contain,
                {0, 150, 1600, 900}},
        FitCase{"RatioWithoutPicture",
                {1600, 1200},
                {},
                kWide,
                VideoFit::Cover,
                {-266.6666666666667, 0, 2133.3333333333335, 1200}},
        // Ratios that are not positive and finite count as none.
        FitCase{"ZeroRatio", {800, 800}, {1920, 1080}, 0.0, VideoFit::Contain, {0, 175, 800, 450}},
        FitCase{
            "NegativeRatio", {800, 800}, {1920, 1080}, -2.0, VideoFit::Contain, {0, 175, 800, 450}},
        FitCase{"NanRatio", {800, 800}, {1920, 1080}, kNan, VideoFit::Contain, {0, 175, 800, 450}},
        FitCase{"InfiniteRatio",
                {800, 800},
                {1920, 1080},
                kInfinity,
                VideoFit::Contain,
                {0, 175, 800, 450}},
        // Without a known aspect the picture takes the whole box.
        FitCase{"NoPicture", {800, 600}, {}, {}, VideoFit::Contain, {0, 0, 800, 600}},
        FitCase{"FlatPicture", {800, 600}, {1920, 0}, {}, VideoFit::Cover, {0, 0, 800, 600}},
        FitCase{"NanPicture", {800, 600}, {kNan, 1080}, {}, VideoFit::Contain, {0, 0, 800, 600}},
        // An empty box holds nothing.
        FitCase{"EmptyBox", {0, 600}, {1920, 1080}, {}, VideoFit::Contain, {}},
        FitCase{"NanBox", {kNan, 600}, {1920, 1080}, {}, VideoFit::Fill, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zelvo
