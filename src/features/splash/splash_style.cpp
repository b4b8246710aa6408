/*
 * Derives the splash's two text styles from theme styles passed in by const reference, which stay
 * unchanged.
 */
#include "features/splash/splash_style.h"

#include <QColor>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

constexpr double kTaglineSize = 14;
constexpr int kTaglineWeight = 600;
constexpr QRgb kTaglineColor = tokens::textSecondary;
constexpr double kTaglineLatinSpacing = 0.28;
constexpr double kNoticeSize = 11;
constexpr double kNoticeLineHeight = 1.5;

}  // namespace

ZvTextStyle SplashStyle::tagline(const ZvTextStyle& titleSmall, const QString& localeName) const {
  // Matches on the prefix, so names with a region such as "ar_EG" count too. Arabic letters join,
  // and extra spacing would pull them apart.
  const bool arabic = localeName.startsWith(QLatin1String("ar"));
  return titleSmall.withSize(kTaglineSize)
      .withWeight(kTaglineWeight)
      .withColor(QColor::fromRgba(kTaglineColor))
      .withLetterSpacing(arabic ? 0 : kTaglineLatinSpacing);
}

ZvTextStyle SplashStyle::notice(const ZvTextStyle& caption) const {
  ZvTextStyle style = caption.withSize(kNoticeSize);
  style.height = kNoticeLineHeight;
  return style;
}

}  // namespace zelvo
