#include "runner/win32/display.h"

#include <gtest/gtest.h>

#include "probe_process.h"

namespace zelvo::runner::win32 {
namespace {

TEST(MinimumTrackSize, Is360By640LogicalPixelsCutToWholePixels) {
  const struct {
    unsigned dpi;
    LONG width;
    LONG height;
  } cases[] = {{96, 360, 640},   {120, 450, 800},  {144, 540, 960},
               {168, 630, 1120}, {192, 720, 1280}, {97, 363, 646}};
  for (const auto& sample : cases) {
    const SIZE minimum = minimumTrackSize(sample.dpi);
    EXPECT_EQ(minimum.cx, sample.width) << sample.dpi;
    EXPECT_EQ(minimum.cy, sample.height) << sample.dpi;
  }
}

// The probe declares itself DPI-aware per monitor in Zelvo's manifest, so it sees the monitor's
// DPI: 144 as scripts/win32-tests.sh sets it.
TEST(MinimumTrackSize, IsWhatTheMainWindowAnswersAtItsMonitorsDpi) {
  ProbeProcess probe(L"minimum-track");
  ASSERT_TRUE(probe.started());
  ASSERT_EQ(probe.waitForExit(30000), 0u);
  EXPECT_EQ(probe.output(), "144 540 960\n");
}

// scripts/win32-tests.sh runs wine on a 1920 × 1080 screen without a task bar at 144 DPI: a work
// area of 1280 × 720 logical pixels.
TEST(FirstWindowGeometry, ComesFromThePrimaryWorkAreaAndItsMonitorsDpi) {
  ProbeProcess probe(L"first-window");
  ASSERT_TRUE(probe.started());
  ASSERT_EQ(probe.waitForExit(30000), 0u);
  EXPECT_EQ(probe.output(), "64 36 1152 648\n");
}

}  // namespace
}  // namespace zelvo::runner::win32
