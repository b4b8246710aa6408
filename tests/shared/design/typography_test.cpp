#include "shared/design/typography.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct StyleRow {
  const char* field;
  ZvTextStyle ZvTypography::*style;
  const char* family;
  QStringList fallbacks;
  qreal size;
  int weight;
  std::optional<qreal> letterSpacing;
  std::optional<qreal> height;
  QRgb color;
  bool tabularFigures = false;
};

void PrintTo(const StyleRow& row, std::ostream* out) {
  *out << row.field;
}

std::string fieldName(const ::testing::TestParamInfo<StyleRow>& row) {
  return row.param.field;
}

void expectStyle(const ZvTextStyle& style, const StyleRow& row) {
  EXPECT_EQ(style.family, QString::fromLatin1(row.family));
  EXPECT_EQ(style.fallbackFamilies, row.fallbacks);
  EXPECT_EQ(style.size, row.size);
  EXPECT_EQ(style.weight, row.weight);
  EXPECT_EQ(style.letterSpacing, row.letterSpacing);
  EXPECT_EQ(style.height, row.height);
  EXPECT_EQ(style.color, QColor::fromRgba(row.color));
  EXPECT_EQ(style.tabularFigures, row.tabularFigures);
}

const QStringList readexFallback{u"Readex Pro"_s};
constexpr QRgb primary = 0xFFF5F1EB;
constexpr QRgb secondary = 0xFFB4B0BA;
constexpr QRgb muted = 0xFF8E8A97;
constexpr auto none = std::nullopt;

class LatinStyleTest : public ::testing::TestWithParam<StyleRow> {};

TEST_P(LatinStyleTest, HasTheSetsValues) {
  expectStyle(ZvTypography::en().*GetParam().style, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Latin, LatinStyleTest,
    ::testing::Values(StyleRow{"display", &ZvTypography::display, "Unbounded", readexFallback, 34,
                               600, -0.85, 1.02, primary},
                      StyleRow{"headline", &ZvTypography::headline, "Unbounded", readexFallback, 28,
                               600, -0.56, 1.08, primary},
                      StyleRow{"headlineSmall", &ZvTypography::headlineSmall, "Unbounded",
                               readexFallback, 22, 600, -0.33, 1.15, primary},
                      StyleRow{"title", &ZvTypography::title, "Manrope", readexFallback, 18, 800,
                               -0.18, 1.25, primary},
                      StyleRow{"titleSmall", &ZvTypography::titleSmall, "Manrope", readexFallback,
                               15, 700, none, 1.3, primary},
                      StyleRow{"body", &ZvTypography::body, "Manrope", readexFallback, 14, 500,
                               none, 1.55, secondary},
                      StyleRow{"bodySmall", &ZvTypography::bodySmall, "Manrope", readexFallback,
                               12.5, 600, none, 1.35, secondary},
                      StyleRow{"caption", &ZvTypography::caption, "Manrope", readexFallback, 11.5,
                               600, none, 1.3, muted},
                      StyleRow{"overline", &ZvTypography::overline, "Manrope", readexFallback, 11,
                               800, 1.76, none, muted},
                      StyleRow{"numeric", &ZvTypography::numeric, "Unbounded", readexFallback, 12,
                               500, none, none, primary, true}),
    fieldName);

class ArabicStyleTest : public ::testing::TestWithParam<StyleRow> {};

TEST_P(ArabicStyleTest, HasTheDerivedValues) {
  expectStyle(ZvTypography::ar().*GetParam().style, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Arabic, ArabicStyleTest,
    ::testing::Values(
        StyleRow{"display", &ZvTypography::display, "Readex Pro", {}, 34, 700, 0, 1.3, primary},
        StyleRow{"headline", &ZvTypography::headline, "Readex Pro", {}, 28, 700, 0, 1.3, primary},
        StyleRow{"headlineSmall",
                 &ZvTypography::headlineSmall,
                 "Readex Pro",
                 {},
                 22,
                 700,
                 0,
                 1.3,
                 primary},
        StyleRow{"title", &ZvTypography::title, "Readex Pro", {}, 18, 700, 0, 1.5, primary},
        StyleRow{
            "titleSmall", &ZvTypography::titleSmall, "Readex Pro", {}, 15, 700, 0, 1.55, primary},
        StyleRow{"body", &ZvTypography::body, "Readex Pro", {}, 14, 500, 0, 1.8, secondary},
        StyleRow{
            "bodySmall", &ZvTypography::bodySmall, "Readex Pro", {}, 12.5, 600, 0, 1.6, secondary},
        StyleRow{"caption", &ZvTypography::caption, "Readex Pro", {}, 11.5, 600, 0, 1.55, muted},
        StyleRow{"overline", &ZvTypography::overline, "Readex Pro", {}, 12, 700, 0, none, muted},
        StyleRow{
            "numeric", &ZvTypography::numeric, "Readex Pro", {}, 12, 500, 0, none, primary, true}),
    fieldName);

TEST(TypographyTest, OnlyTheLatinSetUpperCasesOverlines) {
  EXPECT_TRUE(ZvTypography::en().upperCaseOverlines);
  EXPECT_FALSE(ZvTypography::ar().upperCaseOverlines);
  EXPECT_EQ(ZvTypography::en().overlineText(u"Live"_s), u"LIVE"_s);
  EXPECT_EQ(ZvTypography::ar().overlineText(u"Live"_s), u"Live"_s);
  EXPECT_EQ(ZvTypography::ar().overlineText(u"مباشر"_s), u"مباشر"_s);
  EXPECT_EQ(ZvTypography::en().overlineText(u"straße"_s), u"STRASSE"_s);
}

TEST(TypographyTest, EachSetIsMadeOnce) {
  EXPECT_EQ(&ZvTypography::en(), &ZvTypography::en());
  EXPECT_EQ(&ZvTypography::ar(), &ZvTypography::ar());
}

TEST(ArabicDerivationTest, CapsHeavyWeightsAndKeepsLighterOrAbsentOnes) {
  const auto derivedWeight = [](std::optional<int> weight) {
    return arabicStyle(ZvTextStyle{.family = u"Manrope"_s, .weight = weight}).weight;
  };
  EXPECT_EQ(derivedWeight(900), 700);
  EXPECT_EQ(derivedWeight(800), 700);
  EXPECT_EQ(derivedWeight(700), 700);
  EXPECT_EQ(derivedWeight(500), 500);
  EXPECT_EQ(derivedWeight(std::nullopt), std::nullopt);
}

TEST(ArabicDerivationTest, KeepsSizeHeightAndColourUnlessGiven) {
  const ZvTextStyle latin{.family = u"Manrope"_s,
                          .fallbackFamilies = {u"Readex Pro"_s},
                          .size = 13,
                          .weight = 600,
                          .letterSpacing = 1.2,
                          .height = 1.4,
                          .color = QColor(0x11, 0x22, 0x33)};

  const ZvTextStyle kept = arabicStyle(latin);
  EXPECT_EQ(kept.family, u"Readex Pro"_s);
  EXPECT_TRUE(kept.fallbackFamilies.isEmpty());
  EXPECT_EQ(kept.letterSpacing, 0.0);
  EXPECT_EQ(kept.size, 13);
  EXPECT_EQ(kept.height, 1.4);
  EXPECT_EQ(kept.color, latin.color);

  const ZvTextStyle given = arabicStyle(latin, {.size = 16, .height = 1.9});
  EXPECT_EQ(given.size, 16);
  EXPECT_EQ(given.height, 1.9);

  const ZvTextStyle heading = arabicHeadingStyle(latin);
  EXPECT_EQ(heading.height, 1.3);
  EXPECT_EQ(heading.weight, 700);
}

TEST(TypographyForLocaleTest, PicksArabicOnlyForTheArabicLanguage) {
  const struct {
    QString locale;
    const ZvTypography* expected;
  } cases[] = {
      {u"ar"_s, &ZvTypography::ar()},    {u"ar_EG"_s, &ZvTypography::ar()},
      {u"ar-SA"_s, &ZvTypography::ar()}, {u"AR"_s, &ZvTypography::ar()},
      {u"ara"_s, &ZvTypography::ar()},   {u"en"_s, &ZvTypography::en()},
      {u"en_US"_s, &ZvTypography::en()}, {u"fr"_s, &ZvTypography::en()},
      {u"fa"_s, &ZvTypography::en()},    {u""_s, &ZvTypography::en()},
      {u"_ar"_s, &ZvTypography::en()},   {u"ar_EG.UTF-8"_s, &ZvTypography::ar()},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(&ZvTypography::forLocale(testCase.locale), testCase.expected)
        << testCase.locale.toStdString();
  }
}

TEST(TextThemeTest, MapsTheRolesOntoTheTypeSet) {
  const ZvTypography& t = ZvTypography::ar();
  const ZvTextTheme theme = ZvTextTheme::of(t);
  EXPECT_EQ(theme.displayLarge, t.display);
  EXPECT_EQ(theme.displayMedium, t.headline);
  EXPECT_EQ(theme.headlineSmall, t.headlineSmall);
  EXPECT_EQ(theme.titleLarge, t.title);
  EXPECT_EQ(theme.titleMedium, t.titleSmall);
  EXPECT_EQ(theme.titleSmall, t.titleSmall.withSize(14));
  EXPECT_EQ(theme.bodyLarge, t.body.withColor(QColor(0xF5, 0xF1, 0xEB)));
  EXPECT_EQ(theme.bodyMedium, t.body);
  EXPECT_EQ(theme.bodySmall, t.bodySmall);
  EXPECT_EQ(theme.labelLarge, t.titleSmall.withWeight(800));
  EXPECT_EQ(theme.labelMedium, t.bodySmall);
  EXPECT_EQ(theme.labelSmall, t.caption);
}

}  // namespace
}  // namespace zelvo
