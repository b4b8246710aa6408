#include "engine/texture_atlas.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace zelvo::engine {
namespace {

struct AtlasSideCase {
  qreal devicePixelRatio;
  int side;
};

class TextureAtlasSides : public ::testing::TestWithParam<AtlasSideCase> {};

// 1,024 logical pixels in device pixels, never below 1,024, so that a picture under 512 logical
// pixels a side fits at any pixel ratio.
TEST_P(TextureAtlasSides, HoldAThousandLogicalPixels) {
  EXPECT_EQ(textureAtlasSide(GetParam().devicePixelRatio), GetParam().side);
}

INSTANTIATE_TEST_SUITE_P(ByPixelRatio, TextureAtlasSides,
                         ::testing::Values(AtlasSideCase{0.5, 1024}, AtlasSideCase{1, 1024},
                                           AtlasSideCase{1.25, 1280}, AtlasSideCase{2, 2048},
                                           AtlasSideCase{2.5, 2560}));

// Sets the two variables for one test and takes them out after it.
class TextureAtlasEnvironment : public ::testing::Test {
 protected:
  ~TextureAtlasEnvironment() override {
    qunsetenv("QSG_ATLAS_WIDTH");
    qunsetenv("QSG_ATLAS_HEIGHT");
  }
};

TEST_F(TextureAtlasEnvironment, SizesBothSidesUnlessTheEnvironmentSizesThem) {
  qunsetenv("QSG_ATLAS_WIDTH");
  qputenv("QSG_ATLAS_HEIGHT", "512");
  sizeTextureAtlas(2);
  EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), QByteArray("2048"));
  EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), QByteArray("512"));
}

}  // namespace
}  // namespace zelvo::engine
