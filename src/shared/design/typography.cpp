/*
 * Builds the two type sets and the text roles drawn from them. The Latin set is written out value
 * by value; the Arabic one is derived from it style by style, so a changed Latin size or colour
 * carries over unless an override replaces it. Both sets are function-local statics, and forLocale
 * picks one by the script of the locale name.
 */
#include "shared/design/typography.h"

#include <algorithm>

#include "shared/design/design_tokens.h"
#include "shared/design/fonts.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

ZvTextStyle latinStyle(const QString& family, qreal size, int weight,
                       std::optional<qreal> letterSpacing, std::optional<qreal> height,
                       QRgb color) {
  return ZvTextStyle{
      .family = family,
      .fallbackFamilies = {u"Readex Pro"_s},
      .size = size,
      .weight = weight,
      .letterSpacing = letterSpacing,
      .height = height,
      .color = QColor::fromRgba(color),
  };
}

ZvTypography makeLatin() {
  const QString unbounded = u"Unbounded"_s;
  const QString manrope = u"Manrope"_s;
  // Built apart because latinStyle has no parameter for tabular figures; the Arabic set gets the
  // flag through the copy in arabicStyle.
  ZvTextStyle numeric = latinStyle(unbounded, 12, 500, {}, {}, tokens::textPrimary);
  numeric.tabularFigures = true;
  return ZvTypography{
      .display = latinStyle(unbounded, 34, 600, -0.85, 1.02, tokens::textPrimary),
      .headline = latinStyle(unbounded, 28, 600, -0.56, 1.08, tokens::textPrimary),
      .headlineSmall = latinStyle(unbounded, 22, 600, -0.33, 1.15, tokens::textPrimary),
      .title = latinStyle(manrope, 18, 800, -0.18, 1.25, tokens::textPrimary),
      .titleSmall = latinStyle(manrope, 15, 700, {}, 1.3, tokens::textPrimary),
      .body = latinStyle(manrope, 14, 500, {}, 1.55, tokens::textSecondary),
      .bodySmall = latinStyle(manrope, 12.5, 600, {}, 1.35, tokens::textSecondary),
      .caption = latinStyle(manrope, 11.5, 600, {}, 1.3, tokens::textMuted),
      .overline = latinStyle(manrope, 11, 800, 1.76, {}, tokens::textMuted),
      .numeric = numeric,
      .upperCaseOverlines = true,
  };
}

ZvTypography makeArabic() {
  // Calling en() makes the Latin set first if it does not exist yet, so either set may be asked
  // for first.
  const ZvTypography& latin = ZvTypography::en();
  return ZvTypography{
      .display = arabicHeadingStyle(latin.display),
      .headline = arabicHeadingStyle(latin.headline),
      .headlineSmall = arabicHeadingStyle(latin.headlineSmall),
      .title = arabicStyle(latin.title, {.height = 1.5}),
      .titleSmall = arabicStyle(latin.titleSmall, {.height = 1.55}),
      .body = arabicStyle(latin.body, {.height = 1.8}),
      .bodySmall = arabicStyle(latin.bodySmall, {.height = 1.6}),
      .caption = arabicStyle(latin.caption, {.height = 1.55}),
      .overline = arabicStyle(latin.overline, {.size = 12}),
      .numeric = arabicStyle(latin.numeric),
      .upperCaseOverlines = false,
  };
}

}  // namespace

ZvTextStyle arabicStyle(const ZvTextStyle& latin, const ArabicStyleOverrides& overrides) {
  constexpr int heaviestArabicWeight = 700;
  ZvTextStyle style = latin;
  style.family = u"Readex Pro"_s;
  style.fallbackFamilies = {};
  // Zero rather than unset, so that font() sets it explicitly; the copied Latin spacing, such as
  // the overline's 1.76, must not carry over.
  style.letterSpacing = 0.0;
  // The title's 800 becomes 700, the body's 500 stays, and an unset weight stays unset.
  if (style.weight)
    style.weight = std::min(*style.weight, heaviestArabicWeight);
  if (overrides.size)
    style.size = *overrides.size;
  if (overrides.height)
    style.height = overrides.height;
  return style;
}

ZvTextStyle arabicHeadingStyle(const ZvTextStyle& latin) {
  ZvTextStyle style = arabicStyle(latin, {.height = 1.3});
  // Set after the derivation, because the cap only lowers weights: the Latin headings' 600 would
  // otherwise stay 600.
  style.weight = 700;
  return style;
}

const ZvTypography& ZvTypography::en() {
  // Initialised once even under concurrent first calls, and kept until program exit, so callers
  // may hold on to the reference.
  static const ZvTypography latin = makeLatin();
  return latin;
}

const ZvTypography& ZvTypography::ar() {
  static const ZvTypography arabic = makeArabic();
  return arabic;
}

const ZvTypography& ZvTypography::forLocale(QStringView localeName) {
  return fontScriptOf(localeName) == FontScript::Arabic ? ar() : en();
}

QString ZvTypography::overlineText(const QString& text) const {
  return upperCaseOverlines ? text.toUpper() : text;
}

// Each role is a copy, so the result does not depend on `t` afterwards.
ZvTextTheme ZvTextTheme::of(const ZvTypography& t) {
  return ZvTextTheme{
      .displayLarge = t.display,
      .displayMedium = t.headline,
      .headlineSmall = t.headlineSmall,
      .titleLarge = t.title,
      .titleMedium = t.titleSmall,
      .titleSmall = t.titleSmall.withSize(tokens::titleSmallRoleSize),
      .bodyLarge = t.body.withColor(QColor::fromRgba(tokens::bodyLargeColor)),
      .bodyMedium = t.body,
      .bodySmall = t.bodySmall,
      .labelLarge = t.titleSmall.withWeight(tokens::labelLargeWeight),
      .labelMedium = t.bodySmall,
      .labelSmall = t.caption,
  };
}

}  // namespace zelvo
