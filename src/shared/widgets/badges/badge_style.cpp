/*
 * Computes how badges look: colours per tone, the tone of a quality label, the label's text style
 * and the live dot's pulse. Colours come from the design token table, indexed by the enum's value.
 * The pulse turns a phase into a rise and fall, which easeCurve() smooths before it becomes a
 * scale and an opacity.
 */
#include "shared/widgets/badges/badge_style.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

// The tones' rows of the token table, in the order of ZvBadgeTone.
static_assert(tokens::badgeTonesKeys.size() == kZvBadgeToneCount);
// badgeColorsOf() uses the tone's number as a row index, so reordering the enum or the table stops
// the build here instead of swapping colours.
static_assert(tokens::badgeTonesKeys[int(ZvBadgeTone::uhd)] == "uhd" &&
              tokens::badgeTonesKeys[int(ZvBadgeTone::hd)] == "hd" &&
              tokens::badgeTonesKeys[int(ZvBadgeTone::live)] == "live" &&
              tokens::badgeTonesKeys[int(ZvBadgeTone::fresh)] == "fresh" &&
              tokens::badgeTonesKeys[int(ZvBadgeTone::soft)] == "soft" &&
              tokens::badgeTonesKeys[int(ZvBadgeTone::lock)] == "lock");

// Bézier coordinate at parameter t for control values a and b (end points 0 and 1).
qreal bezier(qreal a, qreal b, qreal t) {
  const qreal s = 1 - t;
  return 3 * a * s * s * t + 3 * b * s * t * t + t * t * t;
}

}  // namespace

// A row without a border gets a transparent one, which makes hasBorder() false.
BadgeColors badgeColorsOf(ZvBadgeTone tone) {
  const tokens::BadgeTonesRow& row = tokens::badgeTones.at(std::size_t(tone));
  return {QColor::fromRgba(row.text), QColor::fromRgba(row.fill),
          row.border ? QColor::fromRgba(*row.border) : QColor(Qt::transparent)};
}

ZvBadgeTone badgeToneOfQuality(QStringView label) {
  const QString upper = label.toString().toUpper();
  // Marks match anywhere in the label, so "1080p HDR" is uhd through its HDR, while "1080p" or an
  // empty label is hd.
  constexpr std::array kMarks = {u"4K", u"UHD", u"HDR", u"2160"};
  const bool ultra = std::any_of(kMarks.begin(), kMarks.end(),
                                 [&](const char16_t* mark) { return upper.contains(mark); });
  return ultra ? ZvBadgeTone::uhd : ZvBadgeTone::hd;
}

ZvTextStyle badgeLabelStyle(const ZvTypography& typography, bool dense) {
  // A type set that doesn't compare equal to ZvTypography::ar() gets the Latin weight and
  // tracking.
  const bool arabic = typography == ZvTypography::ar();
  ZvTextStyle style = typography.titleSmall;
  style.size = dense ? 9.5 : 10.5;
  style.height = 1.0;
  style.weight = arabic ? 700 : 800;
  // Tracking follows the size set above: 0.42 at 10.5 and 0.38 at 9.5.
  style.letterSpacing = arabic ? 0 : 0.04 * style.size;
  return style;
}

qreal easeCurve(qreal x) {
  constexpr qreal kX1 = 0.25, kY1 = 0.1, kX2 = 0.25, kY2 = 1.0;
  if (x <= 0 || x >= 1) {
    return x <= 0 ? 0 : 1;
  }
  // x(t) rises monotonically: halve the interval until it pins t down.
  qreal low = 0;
  qreal high = 1;
  for (int step = 0; step < 40; ++step) {
    // For x = 0.5 the first middle, 0.5, gives 0.3125, which is too small, so low moves up to 0.5.
    // Forty halvings leave an interval of 2^-40.
    const qreal middle = (low + high) / 2;
    (bezier(kX1, kX2, middle) < x ? low : high) = middle;
  }
  return bezier(kY1, kY2, (low + high) / 2);
}

PulseLook pulseLookAt(qreal phase) {
  // a falls from 1 to 0 at phase 0.5 and rises again, so phases 0.25 and 0.75 both give 0.5 and
  // look the same.
  const qreal a = std::abs(2 * phase - 1);
  const qreal t = easeCurve(1 - a);
  return {1 - 0.3 * t, 1 - 0.65 * t};
}

}  // namespace zelvo
