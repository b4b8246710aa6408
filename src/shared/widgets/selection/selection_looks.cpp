/*
 * Computes the colours, sizes, label styles and positions of switches, segments, tabs and chips
 * from design tokens and the state passed in. Nothing is remembered between calls, so the caller
 * supplies the state each time. The last two functions serve rows of cells: rowKeyTarget picks the
 * cell a key leads to, and revealScroll works out the scroll position that shows an item.
 */
#include "shared/widgets/selection/selection_looks.h"

#include <algorithm>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

QColor fromArgb(QRgb argb) {
  // Using fromRgba keeps the alpha in the token; fromRgb would make the colour opaque.
  return QColor::fromRgba(argb);
}

QColor rgba(QRgb rgb, int alpha) {
  QColor color = QColor::fromRgb(rgb);
  color.setAlpha(alpha);
  return color;
}

// The track is 46 wide with 3 pixels of padding around a 22-pixel thumb.
constexpr qreal kThumbStart = 3;
constexpr qreal kThumbEnd = 46 - 3 - 22;

ZvTextStyle derived(const ZvTextStyle& base, qreal size, int weight, qreal height) {
  ZvTextStyle style = base.withSize(size).withWeight(weight);
  style.height = height;
  return style;
}

}  // namespace

SwitchLook switchLook(bool on) {
  return SwitchLook{
      .track = on ? fromArgb(tokens::accent) : fromArgb(tokens::surfaceContainerHighest),
      .thumb = on ? QColor(Qt::white) : fromArgb(tokens::switchThumbOff)};
}

qreal switchThumbX(qreal travel, bool mirrored) {
  // A full travel is 18 pixels, from 3 to 21. It is not clamped: travel 1.1 gives 22.8, or 1.2
  // when mirrored.
  const qreal fromStart = travel * (kThumbEnd - kThumbStart);
  return mirrored ? kThumbEnd - fromStart : kThumbStart + fromStart;
}

QVariantList switchThumbCurve(bool reduceMotion) {
  if (reduceMotion) {
    const auto& c = tokens::standardCurve;
    return {c[0], c[1], c[2], c[3], 1.0, 1.0};
  }
  // The first control point's y of 1.56 lies above the end value 1, which makes the thumb
  // overshoot.
  return {0.34, 1.56, 0.64, 1.0, 1.0, 1.0};
}

SegmentLook segmentLook(bool selected) {
  if (selected) {
    return SegmentLook{.background = fromArgb(tokens::surfaceContainerHighest),
                       .foreground = fromArgb(tokens::textPrimary),
                       .shadow = rgba(tokens::black, 89)};
  }
  // The same colour at alpha 0, not plain transparent black, so that a blend between the two looks
  // changes only the fill's alpha.
  return SegmentLook{.background = rgba(tokens::surfaceContainerHighest, 0),
                     .foreground = fromArgb(tokens::textSecondary),
                     .shadow = rgba(tokens::black, 0)};
}

QColor tabLabelColor(bool selected, bool hovered, bool focused) {
  const bool bright = selected || hovered || focused;
  return fromArgb(bright ? tokens::textPrimary : tokens::textMuted);
}

ChipLook chipLook(ZvChipTone tone, bool selected, bool small) {
  ChipLook look{.height = small ? 30.0 : 36.0, .padding = small ? 12.0 : 15.0};
  // Tested before the tone, which therefore has no effect on a selected chip.
  if (selected) {
    look.background = fromArgb(tokens::textPrimary);
    look.foreground = fromArgb(tokens::onTextPrimary);
    look.border = rgba(tokens::textPrimary, 0);
  } else if (tone == ZvChipTone::Ember) {
    look.background = rgba(tokens::accent, 41);
    look.foreground = fromArgb(tokens::accentLight);
    look.border = rgba(tokens::accent, 77);
  } else {
    look.background = fromArgb(tokens::fieldFill);
    look.foreground = fromArgb(tokens::textSecondary);
    look.border = fromArgb(tokens::outlineVariant);
  }
  return look;
}

ZvTextStyle segmentLabelStyle(const ZvTextStyle& titleSmall) {
  return derived(titleSmall, 13, 800, 1.2);
}

ZvTextStyle tabLabelStyle(const ZvTextStyle& titleSmall) {
  return derived(titleSmall, 14, 800, 1.3);
}

ZvTextStyle chipLabelStyle(const ZvTextStyle& titleSmall, bool small) {
  return derived(titleSmall, small ? 12 : 13, 700, 1.2);
}

int rowKeyTarget(int index, int count, int key, bool mirrored) {
  int target = -1;
  switch (key) {
    case Qt::Key_Left:
      target = mirrored ? index + 1 : index - 1;
      break;
    case Qt::Key_Right:
      target = mirrored ? index - 1 : index + 1;
      break;
    case Qt::Key_Home:
      target = 0;
      break;
    case Qt::Key_End:
      target = count - 1;
      break;
    default:
      return -1;
  }
  // Covers both ends and keys that lead nowhere: in a row of 3, Left from 0 and End from 2 both
  // give -1. In an empty row, Home's target 0 fails the count test.
  return target >= 0 && target < count && target != index ? target : -1;
}

qreal revealScroll(qreal contentX, qreal viewWidth, qreal contentWidth, qreal itemX,
                   qreal itemWidth) {
  qreal wanted = contentX;
  if (itemX + itemWidth > contentX + viewWidth) {
    wanted = itemX + itemWidth - viewWidth;
  }
  // Compared with the position just worked out, so that the item's start wins when both ends
  // cannot fit: in a 100-wide view at 0, an item at 90 that is 150 wide first gives 140, then 90.
  if (itemX < wanted) {
    wanted = itemX;
  }
  // The inner max keeps the upper bound from falling below 0, which clamp requires; content
  // narrower than the view gives 0.
  return std::clamp(wanted, 0.0, std::max(0.0, contentWidth - viewWidth));
}

}  // namespace zelvo
