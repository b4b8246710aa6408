#pragma once

#include <QColor>
#include <QStringView>

#include "shared/design/text_style.h"
#include "shared/design/typography.h"

namespace zelvo {

// The six looks of a badge, in this order.
enum class ZvBadgeTone { uhd, hd, live, fresh, soft, lock };

inline constexpr int kZvBadgeToneCount = 6;

// A tone's colours; `border` is transparent for the tones drawn without one.
struct BadgeColors {
  QColor text;
  QColor fill;
  QColor border;

  bool hasBorder() const { return border.alpha() > 0; }
  bool operator==(const BadgeColors&) const = default;
};

BadgeColors badgeColorsOf(ZvBadgeTone tone);

// A quality label ("4K HDR", "1080p") picks the ultra-high-definition tone when, upper-cased, it
// names 4K, UHD, HDR or 2160; any other label is plain high definition.
ZvBadgeTone badgeToneOfQuality(QStringView label);

// The badge label: the type set's small-title family at 10.5 (9.5 dense) on a line as high as the
// size, extra bold and tracked in Latin, bold and untracked in Arabic. The colour is the tone's.
ZvTextStyle badgeLabelStyle(const ZvTypography& typography, bool dense);

// Box metrics of a badge.
inline constexpr qreal badgeHeight(bool dense) {
  return dense ? 17 : 20;
}
inline constexpr qreal badgeIconSize(bool dense) {
  return dense ? 12 : 14;
}
inline constexpr qreal kBadgePadding = 6;
inline constexpr qreal kBadgeRadius = 6;
inline constexpr qreal kBadgeSpacing = 4;

// The live dot's look at phase `phase` (0 to 1) of its 1.6-second cycle: whole and opaque at both
// ends, smallest (0.7) and faintest (0.35) halfway.
struct PulseLook {
  qreal scale;
  qreal opacity;
};

PulseLook pulseLookAt(qreal phase);

// The standard "ease" curve (cubic Bézier through (0.25, 0.1) and (0.25, 1.0)) at `x` in 0 to 1.
qreal easeCurve(qreal x);

}  // namespace zelvo
