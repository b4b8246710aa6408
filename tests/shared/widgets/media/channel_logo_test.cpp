/*
 * Checks what a channel shows when it has no logo picture: the initials and gradient worked out
 * from its name, the corner radius for its size and the rounded square drawn behind. Names run
 * through tables that pair an input with its expected result. The background tests take a key to
 * its id text and back, and render the square straight from a key; the provider itself is asked
 * only with a bad id.
 */
#include "shared/widgets/media/channel_logo.h"

#include <gtest/gtest.h>

#include <QImage>

#include "shared/widgets/media/logo_background.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct InitialsCase {
  QString name;
  QString initials;
};

class InitialsOfTest : public ::testing::TestWithParam<InitialsCase> {};

// A last word of one or two digits is kept whole after the first initial, so "Sport 02" keeps its
// zero. Otherwise the first two words give one initial each, and a lone word gives its first two
// characters.
TEST_P(InitialsOfTest, TakesTheNamesInitials) {
  EXPECT_EQ(initialsOf(GetParam().name), GetParam().initials);
}

INSTANTIATE_TEST_SUITE_P(
    Names, InitialsOfTest,
    ::testing::Values(InitialsCase{u"Nova Sports 1"_s, u"N1"_s},
                      InitialsCase{u"Nova Sports News"_s, u"NS"_s},
                      // Three digits are not a channel number: the first two words' initials.
                      InitialsCase{u"Channel 123"_s, u"C1"_s}, InitialsCase{u"abc"_s, u"AB"_s},
                      InitialsCase{u"   "_s, u""_s}, InitialsCase{u""_s, u""_s},
                      InitialsCase{u"x"_s, u"X"_s}, InitialsCase{u"  news \t 24 "_s, u"N24"_s},
                      InitialsCase{u"Sport 02"_s, u"S02"_s},
                      // A surrogate pair is one character.
                      InitialsCase{u"\U0001D538bc"_s, u"\U0001D538B"_s},
                      InitialsCase{u"\U0001F600 tv"_s, u"\U0001F600T"_s},
                      InitialsCase{u"قناة الأخبار"_s, u"قا"_s}));

struct GradientCase {
  QString name;
  int index;
};

class GradientForTest : public ::testing::TestWithParam<GradientCase> {};

// For "BBC" the units 66, 66 and 67 give 66, then 66 × 31 + 66 = 2112, then 2112 × 31 + 67 =
// 65539, which is 3 mod 8.
TEST_P(GradientForTest, PicksThePairByTheNamesHash) {
  EXPECT_EQ(gradientFor(GetParam().name), kLogoPalette[GetParam().index]);
}

// Indices worked out apart from the code: h = h × 31 + unit over UTF-16 units, low 31 bits, mod 8.
INSTANTIATE_TEST_SUITE_P(
    Names, GradientForTest,
    ::testing::Values(GradientCase{u""_s, 0}, GradientCase{u"News One"_s, 1},
                      GradientCase{u"BBC"_s, 3}, GradientCase{u"Nova Sports 1"_s, 4},
                      GradientCase{u"Channel 123"_s, 5}, GradientCase{u"قناة"_s, 6},
                      GradientCase{u"\U0001F600 TV"_s, 7},
                      // Case counts: these two differ by 2 in one unit.
                      GradientCase{u"\u01C6"_s, 6}, GradientCase{u"\u01C4"_s, 4}));

TEST(GradientForTest, TheEmptyNameIsTheBluePair) {
  EXPECT_EQ(gradientFor(u""), (LogoGradient{QColor(u"#2F7DFF"_s), QColor(u"#13306B"_s)}));
}

// Below 40 the expected radius is 0.27 of the side, as in 36 × 0.27 = 9.72. At 40 it steps up to a
// flat 12, where the factor would give 10.8.
TEST(ChannelLogoRadiusTest, IsTwelveFromFortyUpElseAQuarterOfTheSide) {
  EXPECT_NEAR(channelLogoRadius(36), 9.72, 1e-9);
  EXPECT_NEAR(channelLogoRadius(39.5), 10.665, 1e-9);
  EXPECT_EQ(channelLogoRadius(40), 12);
  EXPECT_EQ(channelLogoRadius(48), 12);
}

TEST(LogoBackgroundKeyTest, AnIdNamesItsKey) {
  const LogoBackgroundKey key{.gradient = kLogoPalette[3], .size = 42, .devicePixelRatio = 1.5};
  EXPECT_EQ(key.id(), u"ffff7a3d/ff6b1e05/42/1.5"_s);
  EXPECT_EQ(LogoBackgroundKey::fromId(key.id()), key);
  // The neutral gradient's light colour is translucent, and its alpha must survive the trip
  // through the id's hex digits.
  EXPECT_EQ(LogoBackgroundKey::fromId(LogoBackgroundKey{kNeutralLogoGradient, 36, 1}.id())
                ->gradient.light.alpha(),
            36);
}

TEST(LogoBackgroundKeyTest, AMalformedIdNamesNothing) {
  for (const QString& id :
       {u""_s, u"ffff7a3d/ff6b1e05/42"_s, u"ffff7a3d/ff6b1e05/42/1/2"_s, u"fff7a3d/ff6b1e05/42/1"_s,
        u"zzzzzzzz/ff6b1e05/42/1"_s, u"ffff7a3d/ff6b1e05/0/1"_s, u"ffff7a3d/ff6b1e05/-4/1"_s,
        u"ffff7a3d/ff6b1e05/5000/1"_s, u"ffff7a3d/ff6b1e05/42/9"_s, u"ffff7a3d/ff6b1e05/nan/1"_s,
        u"ffff7a3d/ff6b1e05/inf/1"_s}) {
    EXPECT_FALSE(LogoBackgroundKey::fromId(id).has_value()) << id.toStdString();
  }
  LogoBackgroundProvider provider;
  // Starts as 1 × 1 so that the provider's own write of an empty size shows.
  QSize size(1, 1);
  EXPECT_TRUE(provider.requestImage(u"ffff7a3d/ff6b1e05/100000/1"_s, &size, {}).isNull());
  EXPECT_EQ(size, QSize(0, 0));
}

// The rounded square: clear corners, the light colour towards the top, the dark one towards the
// bottom, at the device pixel ratio.
TEST(LogoBackgroundTest, DrawsTheGradientInARoundedSquare) {
  const LogoGradient pair{QColor(0x2F, 0x7D, 0xFF), QColor(0x13, 0x30, 0x6B)};
  const QImage image = renderLogoBackground({.gradient = pair, .size = 40, .devicePixelRatio = 2});
  ASSERT_EQ(image.size(), QSize(80, 80));
  EXPECT_EQ(image.devicePixelRatio(), 2);
  EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "corner cut by the radius";
  // Positions are in device pixels. Blue runs from 255 at the light end to 107 at the dark end, so
  // both bounds hold only near their own end.
  const QColor top = image.pixelColor(16, 4);
  const QColor bottom = image.pixelColor(64, 76);
  EXPECT_GT(top.blue(), 200);
  EXPECT_LT(bottom.blue(), 130);
  EXPECT_EQ(image.pixelColor(40, 0).alpha(), 255) << "the edge's middle is filled";
}

}  // namespace
}  // namespace zelvo
