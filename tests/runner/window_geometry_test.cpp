#include "runner/window_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvo::runner {
namespace {

struct GeometryCase {
  const char* name;
  PhysicalArea workArea;
  double scale;
  WindowGeometry expected;

  friend void PrintTo(const GeometryCase& geometryCase, std::ostream* out) {
    *out << geometryCase.name;
  }
};

class FirstWindowGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(FirstWindowGeometry, CoversNinetyPercentCappedAndCentred) {
  EXPECT_EQ(firstWindowGeometry(GetParam().workArea, GetParam().scale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkAreas, FirstWindowGeometry,
    ::testing::Values(
        // Large enough that the cap of 1280 × 800 holds.
        GeometryCase{"FullHd", {0, 0, 1920, 1040}, 1.0, {320, 120, 1280, 800}},
        // Smaller: 90 % of each side.
        GeometryCase{"Small", {0, 0, 1280, 680}, 1.0, {64, 34, 1152, 612}},
        // At 192 DPI the same logical window: 2560 × 1600 physical pixels at (640, 240).
        GeometryCase{"DoubleDensity", {0, 0, 3840, 2080}, 2.0, {320, 120, 1280, 800}},
        // At 144 DPI: 1280 × 693.3 logical, so 1152 × 624 at (64, 34).
        GeometryCase{"OneAndAHalf", {0, 0, 1920, 1040}, 1.5, {64, 34, 1152, 624}},
        // A task bar on the left or at the top moves the work area; the window stays centred on it.
        GeometryCase{"TaskBarLeft", {100, 0, 2020, 1040}, 1.0, {420, 120, 1280, 800}},
        GeometryCase{"TaskBarTop", {0, 48, 1280, 728}, 1.0, {64, 82, 1152, 612}},
        // Fractions are cut toward zero.
        GeometryCase{"Fractions", {0, 0, 1001, 501}, 1.0, {50, 25, 900, 450}}),
    [](const ::testing::TestParamInfo<GeometryCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace zelvo::runner
