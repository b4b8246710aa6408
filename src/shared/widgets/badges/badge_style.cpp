#include "shared/widgets/badges/badge_style.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace zelvo {
namespace {

// Opacities as whole alphas: 70 % is 179, 45 % 115, 28 % 71, 8 % 20, 12 % 31, 30 % 77.
QColor rgba(QRgb rgb, int alpha) {
  QColor color = QColor::fromRgb(rgb);
  color.setAlpha(alpha);
  return color;
}

const QColor kNone = QColor(Qt::transparent);

// Bézier coordinate at parameter t for control values a and b (end points 0 and 1).
qreal bezier(qreal a, qreal b, qreal t) {
  const qreal s = 1 - t;
  return 3 * a * s * s * t + 3 * b * s * t * t + t * t * t;
}

}  // namespace

BadgeColors badgeColorsOf(ZvBadgeTone tone) {
  switch (tone) {
    case ZvBadgeTone::uhd:
      return {QColor(0x7CC4FF), rgba(0x0A1E32, 179), rgba(0x7CC4FF, 115)};
    case ZvBadgeTone::hd:
      return {QColor(0xF5F1EB), rgba(0x000000, 115), rgba(0xFFFFFF, 71)};
    case ZvBadgeTone::live:
      return {QColor(0xFFFFFF), QColor(0xC93F0E), kNone};
    case ZvBadgeTone::fresh:
      return {QColor(0x1C0C04), QColor(0xFF7A3D), kNone};
    case ZvBadgeTone::soft:
      return {QColor(0xB4B0BA), rgba(0xFFFFFF, 20), kNone};
    case ZvBadgeTone::lock:
      return {QColor(0xFFC65C), rgba(0xFFC65C, 31), rgba(0xFFC65C, 77)};
  }
  return badgeColorsOf(ZvBadgeTone::hd);
}

ZvBadgeTone badgeToneOfQuality(QStringView label) {
  const QString upper = label.toString().toUpper();
  constexpr std::array kMarks = {u"4K", u"UHD", u"HDR", u"2160"};
  const bool ultra = std::any_of(kMarks.begin(), kMarks.end(),
                                 [&](const char16_t* mark) { return upper.contains(mark); });
  return ultra ? ZvBadgeTone::uhd : ZvBadgeTone::hd;
}

ZvTextStyle badgeLabelStyle(const ZvTypography& typography, bool dense) {
  const bool arabic = typography == ZvTypography::ar();
  ZvTextStyle style = typography.titleSmall;
  style.size = dense ? 9.5 : 10.5;
  style.height = 1.0;
  style.weight = arabic ? 700 : 800;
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
    const qreal middle = (low + high) / 2;
    (bezier(kX1, kX2, middle) < x ? low : high) = middle;
  }
  return bezier(kY1, kY2, (low + high) / 2);
}

PulseLook pulseLookAt(qreal phase) {
  const qreal a = std::abs(2 * phase - 1);
  const qreal t = easeCurve(1 - a);
  return {1 - 0.3 * t, 1 - 0.65 * t};
}

}  // namespace zelvo
