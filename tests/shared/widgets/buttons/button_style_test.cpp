/*
 * Pins down the pure functions behind the buttons: the colours for a variant and an interaction,
 * and the sizes for a button size or a set of icon button options. No screen is loaded; most tests
 * walk a table of cases, call one function per row and compare the result with literal values. The
 * rows are chosen where rules meet, such as a press during hover or a given box with a given glyph
 * size. How controls apply these values on screen is checked in `buttons_test.cpp`.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <optional>

#include "shared/design/typography.h"
#include "shared/widgets/buttons/button_colors.h"
#include "shared/widgets/buttons/button_metrics.h"
#include "support/colour_with_alpha.h"

namespace zelvo {
namespace {

constexpr ZvInteraction kRest{.enabled = true};
constexpr ZvInteraction kHovered{.hovered = true, .enabled = true};
constexpr ZvInteraction kFocused{.focused = true, .enabled = true};
constexpr ZvInteraction kPressed{.pressed = true, .enabled = true};
// A mouse press normally comes with hover, so this pair of flags is what a real click produces,
// while `kPressed` alone isolates the press.
constexpr ZvInteraction kPressedHovered{.pressed = true, .hovered = true, .enabled = true};
// Leaves each flag at its default, `enabled` among them, whereas the states above switch it on
// explicitly.
constexpr ZvInteraction kDisabled{};

using zelvo::testing::rgba;

// For Primary, hover and focus share one background, and a press replaces it even while hover is
// still set: `kPressedHovered` gives 0xE86A30, not the hovered 0xFF9663. The transparent rows
// expect white at alpha 0. QColor compares the channels as well, so a transparent black would not
// match.
TEST(ButtonColorsTest, BackgroundFollowsTheInteractionWithPressWinning) {
  struct Case {
    ZvButtonVariant variant;
    ZvInteraction interaction;
    QColor background;
  };
  const Case cases[] = {
      {ZvButtonVariant::Primary, kRest, rgba(0xFF7A3D)},
      {ZvButtonVariant::Primary, kHovered, rgba(0xFF9663)},
      {ZvButtonVariant::Primary, kFocused, rgba(0xFF9663)},
      {ZvButtonVariant::Primary, kPressed, rgba(0xE86A30)},
      {ZvButtonVariant::Primary, kPressedHovered, rgba(0xE86A30)},
      {ZvButtonVariant::Light, kPressedHovered, rgba(0xF5F1EB)},
      {ZvButtonVariant::Glass, kHovered, rgba(0xFFFFFF, 0)},
      {ZvButtonVariant::Tonal, kHovered, rgba(0x20202A)},
      {ZvButtonVariant::Tonal, kPressed, rgba(0x2C2C38)},
      {ZvButtonVariant::Ghost, kRest, rgba(0xFFFFFF, 0)},
      {ZvButtonVariant::Ghost, kFocused, rgba(0xFFFFFF, 20)},
      {ZvButtonVariant::Ghost, kPressed, rgba(0xFFFFFF, 20)},
      {ZvButtonVariant::Danger, kPressed, rgba(0xFF6B6B, 36)},
      {ZvButtonVariant::Destructive, kHovered, rgba(0xFF6B6B)},
  };
  for (const Case& c : cases) {
    // The variant is traced by its number and the flags one by one, so a failing row can be told
    // from its neighbours that differ in a single flag.
    SCOPED_TRACE(::testing::Message()
                 << "variant " << int(c.variant) << " pressed " << c.interaction.pressed
                 << " hovered " << c.interaction.hovered << " focused " << c.interaction.focused);
    EXPECT_EQ(zvButtonColors(c.variant, c.interaction).background, c.background);
  }
}

TEST(ButtonColorsTest, ForegroundPerVariantAndGlowOnlyOnAnEnabledPrimary) {
  struct Case {
    ZvButtonVariant variant;
    QColor foreground;
  };
  const Case cases[] = {
      {ZvButtonVariant::Primary, rgba(0x1C0C04)},     {ZvButtonVariant::Light, rgba(0x0B0B0E)},
      {ZvButtonVariant::Glass, rgba(0xF5F1EB)},       {ZvButtonVariant::Tonal, rgba(0xF5F1EB)},
      {ZvButtonVariant::Ghost, rgba(0xF5F1EB)},       {ZvButtonVariant::Danger, rgba(0xFF8C8C)},
      {ZvButtonVariant::Destructive, rgba(0x2A0606)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.variant));
    const ZvButtonColors colors = zvButtonColors(c.variant, kRest);
    EXPECT_EQ(colors.foreground, c.foreground);
    // Compared on each row, so the test fails both when Primary loses its glow and when another
    // variant gains one.
    EXPECT_EQ(colors.glow, c.variant == ZvButtonVariant::Primary);
  }
  EXPECT_FALSE(zvButtonColors(ZvButtonVariant::Primary, kDisabled).glow);
  // A disabled Primary keeps its resting background and gives up the glow. What makes it look
  // disabled on screen is the control's opacity, not a colour from here.
  EXPECT_EQ(zvButtonColors(ZvButtonVariant::Primary, kDisabled).background, rgba(0xFF7A3D));
}

TEST(ButtonColorsTest, IconButtonColoursByVariant) {
  struct Case {
    ZvIconButtonVariant variant;
    ZvInteraction interaction;
    QColor background;
    QColor foreground;
    // Empty means that no border is expected; only the Scrim row has one.
    std::optional<QColor> border;
  };
  const Case cases[] = {
      {ZvIconButtonVariant::Plain, kRest, rgba(0xFFFFFF, 0), rgba(0xF5F1EB), {}},
      {ZvIconButtonVariant::Plain, kPressed, rgba(0xFFFFFF, 20), rgba(0xF5F1EB), {}},
      {ZvIconButtonVariant::Tonal, kPressed, rgba(0x2C2C38), rgba(0xF5F1EB), {}},
      {ZvIconButtonVariant::Glass, kHovered, rgba(0xFFFFFF, 0), rgba(0xF5F1EB), {}},
      // The accent has no pressed colour: a press alone keeps the resting one.
      {ZvIconButtonVariant::Accent, kPressed, rgba(0xFF7A3D), rgba(0x1C0C04), {}},
      {ZvIconButtonVariant::Accent, kPressedHovered, rgba(0xFF9663), rgba(0x1C0C04), {}},
      {ZvIconButtonVariant::Accent, kFocused, rgba(0xFF9663), rgba(0x1C0C04), {}},
      {ZvIconButtonVariant::Scrim, kPressed, rgba(0xFFFFFF, 36), rgba(0xF5F1EB),
       rgba(0xFFFFFF, 64)},
      {ZvIconButtonVariant::Soft, kHovered, rgba(0xFF7A3D, 41), rgba(0xFF7A3D), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "variant " << int(c.variant) << " pressed " << c.interaction.pressed
                 << " hovered " << c.interaction.hovered);
    const ZvIconButtonColors colors = zvIconButtonColors(c.variant, c.interaction);
    EXPECT_EQ(colors.background, c.background);
    EXPECT_EQ(colors.foreground, c.foreground);
    EXPECT_EQ(colors.bordered, c.border.has_value());
    // The border's colour is compared only where one is expected. Without a border `bordered` is
    // false, and the test leaves the value of `border` open.
    if (c.border) {
      EXPECT_EQ(colors.border, *c.border);
    }
  }
}

TEST(ButtonMetricsTest, SizesOfTextButtons) {
  struct Case {
    ZvButtonSize size;
    ZvButtonMetrics metrics;
  };
  const Case cases[] = {
      {ZvButtonSize::Sm,
       {.fontSize = 13.5,
        .gap = 8,
        .height = 38,
        .iconSize = 18,
        .paddingHorizontal = 16,
        .radius = 12}},
      {ZvButtonSize::Md,
       {.fontSize = 15,
        .gap = 10,
        .height = 50,
        .iconSize = 20,
        .paddingHorizontal = 22,
        .radius = 14}},
      {ZvButtonSize::Lg,
       {.fontSize = 16,
        .gap = 10,
        .height = 56,
        .iconSize = 20,
        .paddingHorizontal = 28,
        .radius = 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.size));
    // Compares the metrics as a whole, so a failure may lie in any field of the row. The trace
    // gives the size.
    EXPECT_EQ(zvButtonMetrics(c.size), c.metrics);
  }
}

TEST(ButtonMetricsTest, LabelsAreSpacedInLatinOnly) {
  // A label takes its colour from the caller; the style must hand this one back unchanged.
  const QColor ink(0x1C, 0x0C, 0x04);
  const ZvTextStyle latin = zvButtonLabelStyle(ZvTypography::en(), ZvButtonSize::Md, ink);
  // The spacing is 0.005 of the font size: 15 * 0.005 = 0.075 here and 13.5 * 0.005 = 0.0675 for
  // the small button below. A new font size in the metrics therefore changes the spacing too.
  EXPECT_DOUBLE_EQ(latin.spacing(), 0.075);
  EXPECT_EQ(latin.family, ZvTypography::en().titleSmall.family);
  EXPECT_EQ(latin.fontWeight(), 800);
  EXPECT_EQ(latin.color, ink);
  // 18 is 1.2 times the font size of 15; the Arabic label must come to the same height, so that
  // both languages fill a button alike.
  EXPECT_DOUBLE_EQ(latin.lineBox(), 18);
  EXPECT_DOUBLE_EQ(zvButtonLabelStyle(ZvTypography::en(), ZvButtonSize::Sm, ink).spacing(), 0.0675);

  const ZvTextStyle arabic = zvButtonLabelStyle(ZvTypography::ar(), ZvButtonSize::Md, ink);
  // Arabic letters join, and space between them would tear the words apart, so the spacing is
  // exactly 0.
  EXPECT_EQ(arabic.spacing(), 0);
  EXPECT_EQ(arabic.family, ZvTypography::ar().titleSmall.family);
  EXPECT_DOUBLE_EQ(arabic.lineBox(), 18);
}

TEST(ButtonMetricsTest, IconButtonGeometry) {
  struct Case {
    const char* title;
    ZvIconButtonOptions options;
    ZvIconButtonGeometry geometry;
  };
  using Size = ZvIconButtonSize;
  using Variant = ZvIconButtonVariant;
  // How the options combine: `circular` makes the radius half of the final box, so a given box of
  // 40 yields 20 and not the 28 of the large size. Without it the radius stays that of the size,
  // 14 even on a box of 36. A box given below the size's own lowers the glyph to 20, unless a
  // glyph size is given as well. The play nudge is 3 at a glyph of 28 and scales with it, 24 * 3 /
  // 28 = 2.57 at 24; the Plain row and the pause glyph get none.
  const Case cases[] = {
      {"md", {.size = Size::Md}, {.box = 44, .radius = 14, .iconSize = 24}},
      {"lg", {.size = Size::Lg}, {.box = 56, .radius = 18, .iconSize = 28}},
      {"xl is round", {.size = Size::Xl}, {.box = 76, .radius = 38, .iconSize = 36}},
      {"circular md",
       {.size = Size::Md, .circular = true},
       {.box = 44, .radius = 22, .iconSize = 24}},
      {"a smaller box draws at 20",
       {.size = Size::Md, .boxSize = 36},
       {.box = 36, .radius = 14, .iconSize = 20}},
      {"a given glyph size wins",
       {.size = Size::Md, .boxSize = 40, .iconSize = 18},
       {.box = 40, .radius = 14, .iconSize = 18}},
      {"a larger box keeps the size's glyph",
       {.size = Size::Md, .boxSize = 48},
       {.box = 48, .radius = 14, .iconSize = 24}},
      {"a circular given box",
       {.size = Size::Lg, .circular = true, .boxSize = 40},
       {.box = 40, .radius = 20, .iconSize = 20}},
      {"accent play is nudged",
       {.size = Size::Lg, .variant = Variant::Accent, .icon = ZvIcons::play},
       {.box = 56, .radius = 18, .iconSize = 28, .iconLeftPadding = 3}},
      {"tonal play at 24",
       {.size = Size::Md, .variant = Variant::Tonal, .icon = ZvIcons::play},
       {.box = 44, .radius = 14, .iconSize = 24, .iconLeftPadding = 24 * 3 / 28.0}},
      {"plain play is not",
       {.size = Size::Lg, .variant = Variant::Plain, .icon = ZvIcons::play},
       {.box = 56, .radius = 18, .iconSize = 28}},
      {"other glyphs are not",
       {.size = Size::Lg, .variant = Variant::Accent, .icon = ZvIcons::pause},
       {.box = 56, .radius = 18, .iconSize = 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Fields that a row leaves out are compared at their defaults. Rows without `iconLeftPadding`
    // thus also check that no nudge was added.
    EXPECT_EQ(zvIconButtonGeometry(c.options), c.geometry);
  }
}

}  // namespace
}  // namespace zelvo
