#include "shared/widgets/snacks/snack_tone.h"

#include <cstddef>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

// The tones' rows of the token table, in the order of SnackTone.
static_assert(tokens::snackTonesKeys.size() == kSnackToneCount);
static_assert(tokens::snackTonesKeys[int(SnackTone::neutral)] == "neutral" &&
              tokens::snackTonesKeys[int(SnackTone::info)] == "info" &&
              tokens::snackTonesKeys[int(SnackTone::success)] == "success" &&
              tokens::snackTonesKeys[int(SnackTone::error)] == "error");

constexpr qreal kLineHeight = 1.35;
constexpr int kActionWeight = 800;

ZvTextStyle snackTextStyle(const ZvTypography& typography, const QColor& color) {
  ZvTextStyle style = typography.titleSmall;
  style.size = tokens::snackTextSize;
  style.height = kLineHeight;
  style.color = color;
  return style;
}

}  // namespace

SnackTone snackToneOf(int tone) {
  return tone >= 0 && tone < kSnackToneCount ? SnackTone(tone) : SnackTone::neutral;
}

SnackColors snackColorsOf(SnackTone tone) {
  const tokens::SnackTonesRow& row = tokens::snackTones.at(std::size_t(tone));
  return {.background = QColor::fromRgba(row.background),
          .text = QColor::fromRgba(row.text),
          .border = row.border ? QColor::fromRgba(*row.border) : QColor(Qt::transparent),
          .glyph = QColor::fromRgba(row.glyph),
          .action = QColor::fromRgba(row.action)};
}

QColor snackGlyphColor(SnackTone tone, const QColor& iconColor) {
  return iconColor.isValid() ? iconColor : snackColorsOf(tone).glyph;
}

ZvTextStyle snackMessageStyle(const ZvTypography& typography, SnackTone tone) {
  return snackTextStyle(typography, snackColorsOf(tone).text);
}

ZvTextStyle snackActionStyle(const ZvTypography& typography, SnackTone tone) {
  ZvTextStyle style = snackTextStyle(typography, snackColorsOf(tone).action);
  style.weight = kActionWeight;
  return style;
}

}  // namespace zelvo
