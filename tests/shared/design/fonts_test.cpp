/*
 * Checks that text styles end up in the intended font files' families, weights, sizes and digit
 * widths. QFont only records what a style asks for, while QRawFont and glyph runs report the face
 * Qt really picked, so the tests use the first for fallback lists and the second for what is
 * drawn. Tests that draw or measure need the families registered before they start, since Qt
 * replaces a missing family with another without an error.
 */
#include "shared/design/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "shared/design/typography.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(FontsTest, RegistersEveryFamilyWithTheWeightsTheTypeSetsUse) {
  const struct {
    QString family;
    QList<int> weights;
  } families[] = {
      {u"Unbounded"_s, {500, 600}},
      {u"Unbounded Numeric"_s, {500}},
      {u"Manrope"_s, {500, 600, 700, 800}},
      {u"Readex Pro"_s, {500, 600, 700}},
  };
  for (const auto& [family, weights] : families) {
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    // The database lists weights by style name, so they are gathered first and then searched.
    // Extra registered weights are accepted; only a missing one fails.
    QList<int> registered;
    for (const QString& style : QFontDatabase::styles(family)) {
      registered.append(QFontDatabase::weight(family, style));
    }
    for (const int weight : weights) {
      EXPECT_TRUE(registered.contains(weight)) << family.toStdString() << " " << weight;
    }
  }
}

TEST(FontsTest, ReadexProDrawsLatinAndArabicFromOneFace) {
  QFont font(u"Readex Pro"_s);
  font.setWeight(QFont::Bold);
  // A raw font is one physical face and does no fallback, so both characters below must have
  // glyphs in Readex Pro itself. U+0627 is the Arabic letter alef.
  const QRawFont raw = QRawFont::fromFont(font);
  EXPECT_EQ(raw.familyName(), u"Readex Pro"_s);
  EXPECT_TRUE(raw.supportsCharacter(u'A'));
  EXPECT_TRUE(raw.supportsCharacter(QChar(0x0627)));
}

TEST(FontsTest, TheNumericStyleHasTabularFigures) {
  const QFontMetricsF tabular(ZvTypography::en().numeric.font());
  const QFontMetricsF proportional(ZvTypography::en().display.withSize(12).withWeight(500).font());
  // Zero sets the width that 1 to 9 must match exactly, so that a changing number keeps its width.
  const qreal zeroWidth = tabular.horizontalAdvance(u'0');
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    EXPECT_EQ(tabular.horizontalAdvance(QChar(digit)), zeroWidth) << char(digit);
  }
  // The counterpart: in the display style at size 12, 1 and 0 differ in width, so the equal widths
  // above come from the numeric family and not from digits that are alike anyway.
  EXPECT_NE(proportional.horizontalAdvance(u'1'), proportional.horizontalAdvance(u'0'));
}

// Qt 6.4's font engines draw at whole pixels, so 12.5 and 11.5 are drawn at 13 and 12.
TEST(FontsTest, StylesResolveToTheirFamilyWeightAndSize) {
  const struct {
    ZvTextStyle style;
    QString family;
    qreal pixelSize;
  } cases[] = {
      {ZvTypography::en().bodySmall, u"Manrope"_s, 12.5},
      {ZvTypography::en().caption, u"Manrope"_s, 11.5},
      {ZvTypography::en().title, u"Manrope"_s, 18},
      {ZvTypography::en().headline, u"Unbounded"_s, 28},
      {ZvTypography::en().numeric, u"Unbounded Numeric"_s, 12},
      {ZvTypography::ar().title, u"Readex Pro"_s, 18},
  };
  for (const auto& [style, family, pixelSize] : cases) {
    const QRawFont raw = QRawFont::fromFont(style.font());
    // The raw font's family shows that the first choice was found; a substitute would carry
    // another name.
    EXPECT_EQ(raw.familyName(), family);
    EXPECT_EQ(raw.weight(), style.weight.value());
    EXPECT_EQ(raw.pixelSize(), qRound(pixelSize)) << family.toStdString();
  }
}

TEST(FontsTest, LatinFontsFallBackToReadexProAndArabicOnesHaveNoFallback) {
  EXPECT_EQ(ZvTypography::en().title.font().families(),
            (QStringList{u"Manrope"_s, u"Readex Pro"_s}));
  EXPECT_EQ(ZvTypography::en().numeric.font().families(),
            (QStringList{u"Unbounded Numeric"_s, u"Unbounded"_s, u"Readex Pro"_s}));
  EXPECT_EQ(ZvTypography::ar().numeric.font().families(), QStringList{u"Readex Pro"_s});
  // At -0.85 the spacing is -54.4 steps, which can't be stored. Its neighbours, -54/64 = -0.84375
  // and -55/64 = -0.859375, both lie within one step, so the check holds whichever way the value
  // is rounded.
  constexpr qreal spacingStep = 1.0 / 64;  // QFont keeps letter spacing in 26.6 fixed point
  EXPECT_NEAR(ZvTypography::en().display.font().letterSpacing(), -0.85, spacingStep);
  // Absolute spacing is in pixels; as a percentage, the same -0.85 would mean something else
  // entirely.
  EXPECT_EQ(ZvTypography::en().display.font().letterSpacingType(), QFont::AbsoluteSpacing);
}

// Labels start with a direction mark and some texts isolate a part: a family without glyphs for
// those invisible characters would load a system font for them.
TEST(FontsTest, DirectionMarksAreDrawnWithTheStylesOwnFamily) {
  const struct {
    ZvTextStyle style;
    QString family;
    QString text;
  } cases[] = {
      {ZvTypography::en().caption, u"Manrope"_s, u"\u200EPlay \u2066S1\u2069"_s},
      {ZvTypography::en().headline, u"Unbounded"_s, u"\u200FHome \u202BX\u202C"_s},
      {ZvTypography::en().numeric, u"Unbounded Numeric"_s, u"\u200E12:30 \u2067\u2069"_s},
      {ZvTypography::ar().title, u"Readex Pro"_s, u"\u200F\u0627\u0644 \u2068A\u2069\u061C"_s},
  };
  for (const auto& [style, family, text] : cases) {
    QTextLayout layout(text, style.font());
    // Glyph runs exist only once a line has been laid out between beginLayout and endLayout. One
    // line without a set width holds these short texts.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Qt starts a new run wherever the font changes, so a mark taken from a fallback would appear
    // as a run of another family, even though it is invisible.
    for (const QGlyphRun& run : layout.glyphRuns()) {
      EXPECT_EQ(run.rawFont().familyName().toStdString(), family.toStdString());
    }
  }
}

TEST(FontsTest, TheInterfaceLanguageChoosesTheScriptRegisteredFirst) {
  // The language part alone decides, ended by a hyphen, an underscore or the end of the text.
  // "arn" therefore stays Latin although it begins with "ar", and an empty locale falls to Latin
  // too.
  const struct {
    QString locale;
    FontScript script;
  } cases[] = {
      {u"ar"_s, FontScript::Arabic},          {u"ar-EG"_s, FontScript::Arabic},
      {u"ar_EG.UTF-8"_s, FontScript::Arabic}, {u"en"_s, FontScript::Latin},
      {u"en-US"_s, FontScript::Latin},        {u"fr_FR"_s, FontScript::Latin},
      {u"arn"_s, FontScript::Latin},          {QString(), FontScript::Latin},
  };
  for (const auto& [locale, script] : cases) {
    EXPECT_EQ(fontScriptOf(locale), script) << locale.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
