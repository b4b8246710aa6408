#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRect>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kShadowBatchProbe = testsFileUrl(u"shared/widgets/effects/ShadowBatchProbe.qml");
const QUrl kShadowRowProbe = testsFileUrl(u"shared/widgets/effects/ShadowRowProbe.qml");

// The batched cards lie in the left 640 pixels, the same cards drawing their own shadows 640
// further; the light bar between y 250 and 262.
constexpr int kApart = 640;
const QRect kAboveBar(0, 0, 640, 248);
const QRect kBelowBar(0, 264, 640, 136);
const QRect kBar(20, 250, 600, 12);
// The row's cards lie 12 pixels apart; what the middle one covers whole, clear of its corners.
const QRect kProbe(0, 0, 640, 400);
const QRect kMiddleCardCovers(177, 65, 110, 170);

// The most any colour channel of a pixel in `area` differs from the pixel `kApart` further.
int largestDifference(const QImage& picture, const QRect& area) {
  int levels = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb batched = picture.pixel(x, y);
      const QRgb apart = picture.pixel(x + kApart, y);
      levels = std::max({levels, std::abs(qRed(batched) - qRed(apart)),
                         std::abs(qGreen(batched) - qGreen(apart)),
                         std::abs(qBlue(batched) - qBlue(apart))});
    }
  }
  return levels;
}

// A change made to both sets of cards: `property` of the item named `name` takes `value`.
struct CardChange {
  const char* what;
  const char16_t* name;
  const char* property;
  QVariant value;
};

void PrintTo(const CardChange& change, std::ostream* out) {
  *out << change.what;
}

// Drawn by the OpenGL scene graph, as the application draws: the software one has no hollow
// shadows, so nothing to batch.
class ShadowBatchPictureTest : public ScreenTest {
 protected:
  void load(const QUrl& probe = kShadowBatchProbe) {
    screen.setLanguage(ScreenLanguage::english);
    screen.load(ScreenSource::file(probe), {}, kExpandedWindow);
  }

  QImage picture() { return screen.grab().convertToFormat(QImage::Format_RGB32); }

  void change(const CardChange& change) {
    for (const char16_t* side : {u"batch", u"apart"}) {
      auto* item = screen.item(side)->findChild<QQuickItem*>(QString::fromUtf16(change.name));
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->setProperty(change.property, change.value));
    }
  }
};

TEST_F(ShadowBatchPictureTest, ABatchDrawsItsShadowsAsTheirOwnButBeforeAllItHolds) {
  load();
  const QImage drawn = picture();
  EXPECT_EQ(largestDifference(drawn, kAboveBar), 0);
  EXPECT_EQ(largestDifference(drawn, kBelowBar), 0);
  // Drawn by each card, the shadows darken the bar declared before the cards; drawn by the batch,
  // they lie under it.
  const QPoint underFirst(100, 256);
  EXPECT_EQ(drawn.pixel(underFirst), qRgb(0xF5, 0xF1, 0xEB));
  EXPECT_LT(qRed(drawn.pixel(underFirst + QPoint(kApart, 0))), 0xF5);
}

TEST_F(ShadowBatchPictureTest, ARowsShadowsLookAsIfDrawnBeforeAllItsCards) {
  load(kShadowRowProbe);
  EXPECT_EQ(largestDifference(picture(), kProbe), 0);
}

TEST_F(ShadowBatchPictureTest, ARowLeavesOutTheShadowsUnderTheCardsBesideThem) {
  load(kShadowRowProbe);
  // A middle card that lets through what lies under it, while still said to cover its box, shows
  // the pixels of its neighbours' shadows each side draws under it.
  for (const char16_t* side : {u"batch", u"layered"}) {
    auto* face = screen.item(side)->findChild<QQuickItem*>(u"middleFace"_s);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->setProperty("color", QColor(Qt::transparent)));
  }
  const QImage drawn = picture();
  // The first card's shadow reaches into the middle card's covered part: drawn over by the cards,
  // the batch leaves it out there.
  const QPoint underMiddle(kMiddleCardCovers.left(), 150);
  EXPECT_EQ(drawn.pixel(underMiddle), qRgb(0xF5, 0xF1, 0xEB));
  EXPECT_LT(qRed(drawn.pixel(underMiddle + QPoint(kApart, 0))), 0xF5);
  const QRect beforeMiddle(0, 0, kMiddleCardCovers.left(), 400);
  const QRect afterMiddle(kMiddleCardCovers.right() + 1, 0, 640 - kMiddleCardCovers.right() - 1,
                          400);
  EXPECT_EQ(largestDifference(drawn, beforeMiddle), 0);
  EXPECT_EQ(largestDifference(drawn, afterMiddle), 0);
}

class ShadowBatchChangePictureTest : public ShadowBatchPictureTest,
                                     public ::testing::WithParamInterface<CardChange> {};

TEST_P(ShadowBatchChangePictureTest, ABatchFollowsItsShadowsAsTheyMoveHideOrLeaveIt) {
  load();
  picture();
  change(GetParam());
  const QImage drawn = picture();
  EXPECT_EQ(largestDifference(drawn, kAboveBar), 0);
  EXPECT_EQ(largestDifference(drawn, kBelowBar), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowBatchChangePictureTest,
    ::testing::Values(CardChange{"AnItemBetweenAShadowAndItsBatchMoves", u"holder", "x", 70},
                      CardChange{"ACardGrows", u"first", "height", 150},
                      CardChange{"ACardHides", u"third", "visible", false},
                      CardChange{"ACardDrawsItsOwnShadowAgain", u"secondShadow", "batched", false}),
    [](const auto& change) { return std::string(change.param.what); });

}  // namespace
}  // namespace zelvo::testing
