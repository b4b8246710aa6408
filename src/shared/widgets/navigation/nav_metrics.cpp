/*
 * Computes the measures of the bottom bar, the rail and the top bar from window sizes and safe
 * insets. The window's width decides the compact form, which in turn decides the bar's height and
 * margins; bottomNavOccupiedHeight() runs that whole chain.
 */
#include "shared/widgets/navigation/nav_metrics.h"

#include <algorithm>

namespace zelvo {
namespace {

constexpr qreal kCompactBelowWidth = 380;
// A bottom view padding above this lifts the bar clear of it.
constexpr qreal kViewPaddingThreshold = 32;
constexpr qreal kViewPaddingClearance = 8;
constexpr qreal kRailBaseWidth = 96;
constexpr qreal kRailContentPadding = 24;
constexpr qreal kTopBarBaseHeight = 58;

}  // namespace

bool isCompactNav(qreal windowWidth) {
  // A NaN width compares false, so it is not compact.
  return windowWidth < kCompactBelowWidth;
}

qreal bottomNavHeight(bool compact) {
  return compact ? 62 : 70;
}

qreal bottomNavRadius(bool compact) {
  return compact ? 22 : 24;
}

ZvNavMargins bottomNavMargins(bool compact, qreal bottomViewPadding) {
  const qreal side = compact ? 10 : 12;
  // The test is strict: a padding of 32 keeps the fixed margin, while 34 gives 34 + 8 = 42.
  const qreal bottom = bottomViewPadding > kViewPaddingThreshold
                           ? bottomViewPadding + kViewPaddingClearance
                           : (compact ? 10 : 14);
  return ZvNavMargins{.start = side, .top = 0, .end = side, .bottom = bottom};
}

qreal bottomNavOccupiedHeight(qreal windowWidth, qreal bottomViewPadding) {
  const bool compact = isCompactNav(windowWidth);
  // At 400 wide with a padding of 34 this is 70 + 42 = 112.
  return bottomNavHeight(compact) + bottomNavMargins(compact, bottomViewPadding).bottom;
}

qreal railStartInset(qreal leftInset, qreal rightInset, bool mirrored) {
  return mirrored ? rightInset : leftInset;
}

qreal railWidth(qreal startInset) {
  return kRailBaseWidth + startInset;
}

qreal railContentPadding(qreal inset) {
  return inset + kRailContentPadding;
}

qreal railContentMinHeight(qreal railHeight, qreal topInset, qreal bottomInset) {
  // A height of 600 with insets 20 and 0 leaves 600 - 48 - 20 = 532.
  return std::max(0.0, railHeight - 2 * kRailContentPadding - topInset - bottomInset);
}

qreal topBarHeight(qreal topInset) {
  return kTopBarBaseHeight + topInset;
}

qreal scaleDownToFit(qreal naturalWidth, qreal room) {
  // Negated so that NaN lands here too, along with zero and negative widths.
  if (!(naturalWidth > 0)) {
    return 1;
  }
  return std::clamp(room / naturalWidth, 0.0, 1.0);
}

}  // namespace zelvo
