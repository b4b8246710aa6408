/*
 * Builds the text styles of account initials and kind badges and passes an account's gradient
 * colours to QML. Both initials styles start from latinInitials() and then change what sets them
 * apart.
 */
#include "features/common/account/account_looks.h"

#include "features/common/account/account_gradient.h"
#include "shared/design/typography.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr qreal kAvatarInitialsScale = 0.36;
constexpr qreal kTileInitialsSize = 30;
// This is −0.03 of the 30 size, but a fixed value, so it does not follow a change of that size.
constexpr qreal kTileInitialsTracking = -0.9;
constexpr qreal kBadgeSize = 9.5;
constexpr int kBadgeWeight = 800;
constexpr qreal kBadgeTracking = 0.57;

ZvTextStyle latinInitials(qreal size) {
  ZvTextStyle style = ZvTypography::en().headlineSmall;
  style.size = size;
  style.color = Qt::white;
  style.fallbackFamilies = {u"Readex Pro"_s};
  return style;
}

}  // namespace

ZvTextStyle avatarInitialsStyle(qreal size) {
  // An avatar 50 across gets initials of size 18.
  ZvTextStyle style = latinInitials(kAvatarInitialsScale * size);
  style.height = 1.0;
  return style;
}

ZvTextStyle tileInitialsStyle() {
  ZvTextStyle style = latinInitials(kTileInitialsSize);
  style.letterSpacing = kTileInitialsTracking;
  return style;
}

ZvTextStyle kindBadgeStyle(bool upperCaseOverlines) {
  return ZvTextStyle{
      .family = u"Manrope"_s,
      .fallbackFamilies = {u"Readex Pro"_s},
      .size = kBadgeSize,
      .weight = kBadgeWeight,
      .letterSpacing = upperCaseOverlines ? kBadgeTracking : 0,
      .height = 1.0,
      .color = Qt::white,
  };
}

QColor AccountLooks::startOf(const QString& id) const {
  // The pair is worked out from the id on each call, so nothing is kept per account here.
  return accountGradient(id).start;
}

QColor AccountLooks::endOf(const QString& id) const {
  return accountGradient(id).end;
}

}  // namespace zelvo
