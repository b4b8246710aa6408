/*
 * Turns a navigation button's state into the colours, sizes and text styles it is drawn with. The
 * bottom bar and the rail share the helpers for pill, icon and label, so a change to one of those
 * shows in both. Nothing is remembered between calls: the caller asks again when a state changes.
 */
#include "shared/widgets/navigation/nav_looks.h"

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

constexpr int kLabelWeight = 700;
constexpr qreal kLabelLineHeight = 1.2;
// 16 % and 8 % of full opacity.
constexpr int kSelectedPillAlpha = 41;
// Alpha runs to 255: 0.16 × 255 = 40.8 gives 41, and 0.08 × 255 = 20.4 gives 20.
constexpr int kHoveredPillAlpha = 20;

QColor rgba(QRgb rgb, int alpha) {
  QColor color = QColor::fromRgb(rgb);
  color.setAlpha(alpha);
  return color;
}

// Selection wins over `lit`. The idle pill is white at alpha 0, so blending to the lit fill
// changes only the alpha.
QColor pillFill(bool selected, bool lit) {
  if (selected) {
    return rgba(tokens::accent, kSelectedPillAlpha);
  }
  return lit ? rgba(tokens::white, kHoveredPillAlpha) : rgba(tokens::white, 0);
}

QColor iconColor(bool selected) {
  return QColor::fromRgba(selected ? tokens::accent : tokens::textMuted);
}

QColor labelColor(bool selected) {
  return QColor::fromRgba(selected ? tokens::textPrimary : tokens::textMuted);
}

ZvTextStyle labelStyle(const ZvTypography& typography, qreal size) {
  ZvTextStyle style = typography.caption.withSize(size).withWeight(kLabelWeight);
  style.height = kLabelLineHeight;
  return style;
}

}  // namespace

ZvBottomNavLook bottomNavLook(bool compact, bool selected, bool hovered, bool focused) {
  // The smaller pill needs both flags; a compact button that is not selected keeps 52 × 30.
  return ZvBottomNavLook{.pillSize = compact && selected ? QSizeF(48, 28) : QSizeF(52, 30),
                         .pillFill = pillFill(selected, hovered || focused),
                         .iconSize = compact ? 20.0 : 24.0,
                         .iconColor = iconColor(selected),
                         .showsLabel = !compact || selected,
                         .labelColor = labelColor(selected),
                         .labelGap = compact ? 3.0 : 4.0,
                         .topSpacer = compact ? 0.0 : 2.0};
}

ZvRailLook railLook(bool selected, bool hovered, bool focused) {
  return ZvRailLook{.blockFill = focused ? QColor::fromRgba(tokens::surfaceContainerLowest)
                                         : rgba(tokens::surfaceContainerLowest, 0),
                    .pillFill = pillFill(selected, hovered),
                    .iconColor = iconColor(selected),
                    .labelColor = labelColor(selected)};
}

ZvTextStyle bottomNavLabelStyle(const ZvTypography& typography, bool compact) {
  if (compact) {
    return labelStyle(typography, 10);
  }
  // Any type set that does not equal ar() gets the 10.5 size.
  return labelStyle(typography, typography == ZvTypography::ar() ? 11 : 10.5);
}

ZvTextStyle railLabelStyle(const ZvTypography& typography) {
  return labelStyle(typography, 11);
}

}  // namespace zelvo
