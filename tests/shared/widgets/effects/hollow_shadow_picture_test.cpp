#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRect>
#include <algorithm>
#include <cstdlib>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kHollowShadowProbe = testsFileUrl(u"shared/widgets/effects/HollowShadowProbe.qml");

// The probe's samples lie in the left 640 pixels; the same samples without holes lie 640 further.
constexpr int kWholeSamples = 640;

// A part of the samples and how far its pixels may differ from the whole samples'. The resting
// card's not at all. Elsewhere, where a card is scaled, off the pixel grid or see-through, Mesa's
// software rasteriser may take another path for some of the hollow shadow's smaller triangles
// and round a rare pixel along their edges one level the other way.
struct Region {
  QRect area;
  int levels = 0;
};
const Region kRegions[] = {{{0, 0, 200, 340}, 0}, {{200, 0, 440, 340}, 1}, {{0, 340, 640, 300}, 1}};

// Drawn by the OpenGL scene graph, as the application draws: the software one has no hollow
// shadows and draws every ZvShadow as its nine-patch.
class HollowShadowPictureTest : public ScreenTest,
                                public ::testing::WithParamInterface<ScreenLanguage> {
 protected:
  QImage load() {
    screen.setLanguage(GetParam());
    screen.load(ScreenSource::file(kHollowShadowProbe), {}, kExpandedWindow);
    return screen.grab().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_P(HollowShadowPictureTest, AHollowShadowUnderAnOpaqueCardDrawsTheWholeNinePatchsPixels) {
  const QImage picture = load();
  QQuickItem* hollow = screen.item(u"restShadow");
  QQuickItem* whole = screen.item(u"restWholeShadow");
  ASSERT_TRUE(hollow->property("hollow").toBool()) << "drawn by a graphics API";
  ASSERT_FALSE(whole->property("hollow").toBool());
  EXPECT_TRUE(hollow->findChild<QQuickItem*>(u"hollowShadowPicture"_s)->isVisible());
  EXPECT_FALSE(hollow->findChild<QQuickItem*>(u"shadowPicture"_s)->isVisible());

  for (const Region& region : kRegions) {
    SCOPED_TRACE(::testing::Message()
                 << "region at (" << region.area.x() << ", " << region.area.y() << ")");
    int differing = 0;
    int levels = 0;
    for (int y = region.area.top(); y <= region.area.bottom(); ++y) {
      for (int x = region.area.left(); x <= region.area.right(); ++x) {
        const QRgb hollowPixel = picture.pixel(x, y);
        const QRgb wholePixel = picture.pixel(x + kWholeSamples, y);
        differing += hollowPixel != wholePixel ? 1 : 0;
        levels = std::max({levels, std::abs(qRed(hollowPixel) - qRed(wholePixel)),
                           std::abs(qGreen(hollowPixel) - qGreen(wholePixel)),
                           std::abs(qBlue(hollowPixel) - qBlue(wholePixel))});
      }
    }
    EXPECT_LE(levels, region.levels);
    EXPECT_LE(differing, region.area.width() * region.area.height() / 100);
  }
  // The shadows do show: below the resting card the blur darkens the background.
  EXPECT_LT(qRed(picture.pixel(100, 250)), qRed(picture.pixel(100, 330)));
}

TEST_P(HollowShadowPictureTest, AHollowShadowLeavesOutTheMiddleOfItsShapeAndDrawsItsEdge) {
  const QImage picture = load();
  const QRgb background = qRgb(0x3A, 0x3A, 0x48);
  // The bare card lies at (60, 660), 80 × 120: its middle shows the background, its edge the
  // shadow's ink.
  EXPECT_EQ(picture.pixel(100, 720), background);
  EXPECT_LT(qRed(picture.pixel(62, 720)), qRed(background));
  EXPECT_LT(qRed(picture.pixel(100, 662)), qRed(background));
}

INSTANTIATE_TEST_SUITE_P(Languages, HollowShadowPictureTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const auto& language) {
                           return language.param == ScreenLanguage::english ? "English" : "Arabic";
                         });

}  // namespace
}  // namespace zelvo::testing
