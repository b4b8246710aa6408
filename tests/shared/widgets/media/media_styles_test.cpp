/*
 * Checks the plain functions that turn a control's state into what it looks like or reads as, and
 * the list model that feeds channel rows, without loading any QML. A few fixed interaction states
 * are passed to the style functions, and the returned colours, sizes and offsets are compared with
 * exact values. The model is filled, read back by role name and emptied again.
 */
#include "shared/widgets/media/media_styles.h"

#include <gtest/gtest.h>

#include "shared/widgets/media/channel_list_model.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr ZvInteraction kRest{
    .pressed = false, .hovered = false, .focused = false, .enabled = true};
constexpr ZvInteraction kHovered{
    .pressed = false, .hovered = true, .focused = false, .enabled = true};
constexpr ZvInteraction kFocused{
    .pressed = false, .hovered = false, .focused = true, .enabled = true};
// A pointer press happens over the item, so this state is hovered as well; that is why the pressed
// poster below expects the hover look.
constexpr ZvInteraction kPressed{
    .pressed = true, .hovered = true, .focused = false, .enabled = true};

// Empty parts are dropped together with their separator, wherever they stand: a missing number
// leaves "Music, Locked" without a leading comma.
TEST(ChannelRowLabelTest, JoinsThePartsThatAreThere) {
  EXPECT_EQ(
      channelRowLabel({u"12"_s, u"News One"_s, u"Evening news"_s, u"Now playing"_s, u"Locked"_s}),
      u"12, News One, Evening news, Now playing, Locked"_s);
  EXPECT_EQ(channelRowLabel({u"7"_s, u"Music"_s, u""_s, u""_s, u""_s}), u"7, Music"_s);
  EXPECT_EQ(channelRowLabel({u""_s, u"Music"_s, u""_s, u""_s, u"Locked"_s}), u"Music, Locked"_s);
}

// The flag raised stands for lift, scale and shadow, which change together. The ring width has its
// own field because reduced motion stops the rise but leaves the ring as it is.
struct PosterLookCase {
  const char* what;
  ZvInteraction interaction;
  bool reduceMotion;
  bool raised;
  qreal ringWidth;
};

class PosterLookTest : public ::testing::TestWithParam<PosterLookCase> {};

// The lift is a positive distance here; the hovered card on the screen sits at y = -4 for a lift
// of 4.
TEST_P(PosterLookTest, RisesWhileHoveredOrFocusedUnlessMotionIsReduced) {
  const PosterLookCase& c = GetParam();
  const PosterLook look = posterLookOf(c.interaction, c.reduceMotion);
  EXPECT_EQ(look.lift, c.raised ? 4 : 0) << c.what;
  EXPECT_EQ(look.scale, c.raised ? 1.03 : 1) << c.what;
  EXPECT_EQ(look.shadowOffsetY, c.raised ? 20 : 12) << c.what;
  EXPECT_EQ(look.shadowBlur, c.raised ? 40 : 28) << c.what;
  EXPECT_EQ(look.shadowSpread, c.raised ? -14 : -12) << c.what;
  EXPECT_EQ(look.shadowColor.alpha(), c.raised ? 230 : 204) << c.what;
  EXPECT_EQ(look.ringWidth, c.ringWidth) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Interactions, PosterLookTest,
    ::testing::Values(PosterLookCase{"rest", kRest, false, false, 0},
                      PosterLookCase{"hovered", kHovered, false, true, 1},
                      PosterLookCase{"focused", kFocused, false, true, 2},
                      PosterLookCase{"pressed while hovered", kPressed, false, true, 1},
                      PosterLookCase{"hovered, reduced", kHovered, true, false, 1},
                      PosterLookCase{"focused, reduced", kFocused, true, false, 2}));

TEST(PosterLookTest, TheFocusRingIsLightAndTheHoverRingFaint) {
  EXPECT_EQ(posterLookOf(kFocused, false).ringColor, QColor(0xF5, 0xF1, 0xEB));
  EXPECT_EQ(posterLookOf(kHovered, false).ringColor.alpha(), 31);
}

TEST(ChannelRowFillTest, PlayingWinsOverInteraction) {
  const QColor accent = channelRowFill(true, kRest);
  // QColor::rgb() leaves the alpha out, so the accent's hue and its faint alpha of 26, about a
  // tenth of 255, are checked separately.
  EXPECT_EQ(accent.rgb(), QColor(0xFF, 0x7A, 0x3D).rgb());
  EXPECT_EQ(accent.alpha(), 26);
  EXPECT_EQ(channelRowFill(true, kHovered), accent);
  // Hover, focus and press share one fill while the channel is not playing; a playing row keeps
  // its accent even when hovered.
  for (const ZvInteraction& interaction : {kHovered, kFocused, kPressed}) {
    EXPECT_EQ(channelRowFill(false, interaction), QColor::fromRgbF(1, 1, 1, 0.05f));
  }
  EXPECT_EQ(channelRowFill(false, kRest).alpha(), 0);
  EXPECT_EQ(channelTileFill(kRest), QColor(0x10, 0x10, 0x15));
  EXPECT_EQ(channelTileFill(kFocused), QColor(0x17, 0x17, 0x1E));
  EXPECT_EQ(channelTileFill(kHovered), QColor(0x17, 0x17, 0x1E));
}

TEST(PosterTitleStyleTest, LatinIsTheDisplayFaceAndArabicTheTitleFace) {
  const ZvTextStyle latin = posterTitleStyle(ZvTypography::en(), 16);
  EXPECT_EQ(latin.family, ZvTypography::en().headlineSmall.family);
  EXPECT_EQ(latin.size, 16);
  EXPECT_DOUBLE_EQ(latin.lineHeight(), 1.1);
  // The spacing is a hundredth of the size, taken inwards: 16 × -0.01 = -0.16.
  EXPECT_DOUBLE_EQ(latin.spacing(), -0.16);
  const ZvTextStyle arabic = posterTitleStyle(ZvTypography::ar(), 16);
  EXPECT_EQ(arabic.family, ZvTypography::ar().titleSmall.family);
  // The same requested size of 16 comes out one larger for Arabic, with taller lines.
  EXPECT_EQ(arabic.size, 17);
  EXPECT_DOUBLE_EQ(arabic.lineHeight(), 1.35);
  EXPECT_EQ(arabic.color, QColor(Qt::white));
}

TEST(LogoInitialsStyleTest, IsTheLatinDisplayFaceAtAQuarterOfTheSide) {
  const ZvTextStyle style = logoInitialsStyle(42);
  EXPECT_EQ(style.family, ZvTypography::en().headlineSmall.family);
  // The size is 0.27 of the side, 42 × 0.27 = 11.34, and the spacing is -0.02 of that size,
  // -0.2268.
  EXPECT_DOUBLE_EQ(style.size, 11.34);
  EXPECT_EQ(style.fontWeight(), 700);
  EXPECT_DOUBLE_EQ(style.spacing(), -0.2268);
  EXPECT_DOUBLE_EQ(style.lineHeight(), 1.0);
  // Initials can be Arabic even though the main face is Latin, so a fallback family has to be
  // named.
  EXPECT_EQ(style.fallbackFamilies, QStringList{u"Readex Pro"_s});
}

TEST(ChannelListModelTest, ServesEachEntryByRole) {
  ChannelListModel model;
  // Flags are bits combined with |, so one entry can be playing and favourite at once; the roles
  // below read them back as separate booleans.
  model.setEntries({
      {.number = 12,
       .flags = ChannelListEntry::playing | ChannelListEntry::favorite,
       .name = u"News One"_s,
       .logo = u"http://127.0.0.1/a.png"_s,
       .subtitle = u"Evening news"_s},
      {.number = 7,
       .flags = ChannelListEntry::locked,
       .name = u"Music"_s,
       .logo = {},
       .subtitle = {}},
  });
  ASSERT_EQ(model.rowCount(), 2);
  const QHash<int, QByteArray> roles = model.roleNames();
  // Finds the role number from its name, as QML delegates do, so the tests depend on the names and
  // not on the numbers.
  const auto value = [&](int row, const QByteArray& role) {
    return model.data(model.index(row), roles.key(role));
  };
  EXPECT_EQ(value(0, "numberText"), u"12"_s);
  EXPECT_EQ(value(0, "name"), u"News One"_s);
  EXPECT_EQ(value(0, "logo"), u"http://127.0.0.1/a.png"_s);
  EXPECT_EQ(value(0, "subtitle"), u"Evening news"_s);
  EXPECT_EQ(value(0, "playing"), true);
  EXPECT_EQ(value(0, "locked"), false);
  EXPECT_EQ(value(0, "favorite"), true);
  EXPECT_EQ(value(1, "subtitle").toString(), u""_s);
  EXPECT_EQ(value(1, "logo").toString(), u""_s);
  EXPECT_EQ(value(1, "locked"), true);
  // Row 2 is one past the last entry and must yield an invalid value, unlike the empty texts of
  // row 1.
  EXPECT_FALSE(model.data(model.index(2), roles.key("name")).isValid());

  // Setting entries replaces the whole list instead of adding to it, so an empty list clears the
  // model.
  model.setEntries({});
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace zelvo
