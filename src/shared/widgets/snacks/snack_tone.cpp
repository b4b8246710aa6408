#include "shared/widgets/snacks/snack_tone.h"

namespace zelvo {
namespace {

constexpr qreal kTextSize = 13.5;
constexpr qreal kLineHeight = 1.35;
constexpr int kActionWeight = 800;

QColor rgba(QRgb rgb, int alpha) {
  QColor color = QColor::fromRgb(rgb);
  color.setAlpha(alpha);
  return color;
}

ZvTextStyle snackTextStyle(const ZvTypography& typography, const QColor& color) {
  ZvTextStyle style = typography.titleSmall;
  style.size = kTextSize;
  style.height = kLineHeight;
  style.color = color;
  return style;
}

}  // namespace

SnackTone snackToneOf(int tone) {
  return tone >= 0 && tone < kSnackToneCount ? SnackTone(tone) : SnackTone::neutral;
}

SnackColors snackColorsOf(SnackTone tone) {
  switch (tone) {
    case SnackTone::neutral:
      return {.background = QColor(0xF2EEE8),
              .text = QColor(0x121216),
              .border = QColor(Qt::transparent),
              .glyph = QColor(0xC93F0E),
              .action = QColor(0xC24A10)};
    case SnackTone::info:
      return {.background = QColor(0x1C1C24),
              .text = QColor(0xF5F1EB),
              .border = rgba(0xFFFFFF, 26),
              .glyph = QColor(0x7CC4FF),
              .action = QColor(0xFF9663)};
    case SnackTone::success:
      return {.background = QColor(0x10261B),
              .text = QColor(0xCFF5E2),
              .border = rgba(0x5BD69B, 89),
              .glyph = QColor(0x5BD69B),
              .action = QColor(0x5BD69B)};
    case SnackTone::error:
      return {.background = QColor(0x2A1414),
              .text = QColor(0xFFD6D6),
              .border = rgba(0xFF6B6B, 89),
              .glyph = QColor(0xFF8C8C),
              .action = QColor(0xFFB4A0)};
  }
  return snackColorsOf(SnackTone::neutral);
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
