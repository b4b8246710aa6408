#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <cstdlib>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kBlurProbe = testsFileUrl(u"shared/widgets/effects/CanvasBlurProbe.qml");
// The square on the painted page lies this far right of the bare one.
constexpr int kPaintedOffset = 200;

// The two blurs of a captured backdrop, the dialogs' scrim and the glass panel, drawn by the
// OpenGL scene graph as the application draws: the software one does not blur.
class CanvasBlurPictureTest : public ScreenTest, public ::testing::WithParamInterface<QString> {};

TEST_P(CanvasBlurPictureTest, WhatTheBackdropLeavesUnpaintedBlursAsTheCanvas) {
  screen.load(ScreenSource::file(kBlurProbe), {{u"effect"_s, GetParam()}}, kCompactWindow);
  ASSERT_TRUE(screen.item(GetParam())->property("blurs").toBool()) << "drawn by a graphics API";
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

INSTANTIATE_TEST_SUITE_P(Blurs, CanvasBlurPictureTest, ::testing::Values(u"scrim"_s, u"glass"_s),
                         [](const auto& blur) { return blur.param.toStdString(); });

}  // namespace
}  // namespace zelvo::testing
