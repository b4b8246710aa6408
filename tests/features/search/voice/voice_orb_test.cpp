#include "features/search/voice/voice_orb.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using namespace voice_orb;

TEST(VoiceOrbTest, RingsSpreadAndFadeFromTheirOffset) {
  // A ring starts where the loop reaches its offset: small and nearly opaque.
  EXPECT_DOUBLE_EQ(ringSpread(0.32, 0.32), 0);
  EXPECT_DOUBLE_EQ(ringScale(ringSpread(0.32, 0.32)), 0.6);
  EXPECT_DOUBLE_EQ(ringOpacity(ringSpread(0.32, 0.32)), 0.9);
  // Before its offset it is still spreading from the loop before.
  EXPECT_NEAR(ringSpread(0.0, 0.64), 0.36, 1e-12);
  EXPECT_NEAR(ringScale(0.5), 0.9, 1e-12);
  EXPECT_NEAR(ringOpacity(1.0), 0.0, 1e-12);
}

TEST(VoiceOrbTest, BarsMoveWhileActiveAndRestAtHalfTheirHeight) {
  for (int bar = 0; bar < 5; ++bar) {
    EXPECT_DOUBLE_EQ(barHeight(bar, 0.3, false), kBarHeights[size_t(bar)] * 0.5);
  }
  // At t = 0 the first bar's wave is at its middle: 0.35 + 0.65 × 0.5 of its base.
  EXPECT_NEAR(barHeight(0, 0.0, true), 22 * 0.675, 1e-9);
  // A quarter of the wave later (t = 1 / 11) it is at its highest, the whole base.
  EXPECT_NEAR(barHeight(0, 1.0 / 11, true), 22, 1e-9);
  // Each bar lags the one before by 0.19 of a wave.
  EXPECT_NEAR(barHeight(1, (1.0 / 4 + 0.19) / 2.75, true), 40, 1e-9);
}

}  // namespace
}  // namespace zelvo
