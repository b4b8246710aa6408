#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <cstdlib>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kProbe = testsFileUrl(u"shared/widgets/overlays/BlurScrimProbe.qml");
// The painted square lies this far right of the bare one.
constexpr int kPaintedOffset = 200;

// Drawn by the OpenGL scene graph, as the application draws: the software one does not blur.
using BlurScrimPictureTest = ScreenTest;

TEST_F(BlurScrimPictureTest, WhatThePageLeavesUnpaintedBlursAsTheCanvas) {
  screen.load(ScreenSource::file(kProbe), {}, kCompactWindow);
  ASSERT_TRUE(screen.item(u"scrim")->property("blurs").toBool()) << "drawn by a graphics API";
  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  const auto bare = [&](int x) { return picture.pixelColor(x, 100); };
  const auto painted = [&](int x) { return picture.pixelColor(x + kPaintedOffset, 100); };

  EXPECT_LT(bare(50).red(), bare(100).red()) << "the square's edge is blurred";
  EXPECT_GT(bare(47).red(), bare(40).red()) << "and spreads beyond it";
  // Across the edge, the bare square's pixels are those of the square on the painted page.
  for (int x = 40; x <= 60; ++x) {
    EXPECT_LE(std::abs(bare(x).red() - painted(x).red()), 1) << x;
    EXPECT_LE(std::abs(bare(x).blue() - painted(x).blue()), 1) << x;
  }
}

}  // namespace
}  // namespace zelvo::testing
