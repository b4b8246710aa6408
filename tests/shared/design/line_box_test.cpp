#include <QVariant>
#include <ostream>

#include "shared/design/typography.h"
#include "support/screen_test.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// The share of a line's font height above its baseline, from each bundled family's ascent and
// descent: Manrope 2132 and 600 of 2000 units, Unbounded 995 and 245 of 1000, Readex Pro 1000
// and 250 of 1000.
constexpr qreal kManrope = 2132.0 / 2732.0;
constexpr qreal kUnbounded = 995.0 / 1240.0;
constexpr qreal kReadex = 1000.0 / 1250.0;

struct LineBoxCase {
  const char* name;
  ZvTextStyle style;
  qreal box;          // the height of one line
  qreal ascentShare;  // where the baseline sits in its box
};

void PrintTo(const LineBoxCase& lineBox, std::ostream* out) {
  *out << lineBox.name;
}

const ZvTypography& en = ZvTypography::en();
const ZvTypography& ar = ZvTypography::ar();

// Every style's line is its line height times its size; the four without a line height keep
// their font's own height (ascent + descent at the size drawn: 11, 12 and 12 pixels).
const LineBoxCase kCases[] = {
    {"LatinDisplay", en.display, 34.68, kUnbounded},
    {"LatinHeadline", en.headline, 30.24, kUnbounded},
    {"LatinHeadlineSmall", en.headlineSmall, 25.3, kUnbounded},
    {"LatinTitle", en.title, 22.5, kManrope},
    {"LatinTitleSmall", en.titleSmall, 19.5, kManrope},
    {"LatinBody", en.body, 21.7, kManrope},
    {"LatinBodySmall", en.bodySmall, 16.875, kManrope},
    {"LatinCaption", en.caption, 14.95, kManrope},
    {"LatinOverline", en.overline, 11 * 2732.0 / 2000.0, kManrope},
    {"LatinNumeric", en.numeric, 12 * 1.24, kUnbounded},
    {"ArabicDisplay", ar.display, 44.2, kReadex},
    {"ArabicHeadline", ar.headline, 36.4, kReadex},
    {"ArabicHeadlineSmall", ar.headlineSmall, 28.6, kReadex},
    {"ArabicTitle", ar.title, 27, kReadex},
    {"ArabicTitleSmall", ar.titleSmall, 23.25, kReadex},
    {"ArabicBody", ar.body, 25.2, kReadex},
    {"ArabicBodySmall", ar.bodySmall, 20, kReadex},
    {"ArabicCaption", ar.caption, 17.825, kReadex},
    {"ArabicOverline", ar.overline, 15, kReadex},
    {"ArabicNumeric", ar.numeric, 15, kReadex},
};

class LineBoxTest : public ScreenTest, public ::testing::WithParamInterface<LineBoxCase> {
 protected:
  QQuickItem* label(const QString& text) {
    return screen.load(ScreenSource::type(u"ZvLabel"_s),
                       {{u"text"_s, text}, {u"style"_s, QVariant::fromValue(GetParam().style)}});
  }
};

// The font's own height rounds to 1/64 of a pixel.
constexpr qreal kNaturalTolerance = 0.03;

TEST_P(LineBoxTest, EveryLineIsOneBoxWithTheLeadingSplitByTheFontsAscent) {
  const LineBoxCase& expected = GetParam();
  const bool natural = !expected.style.height;
  const qreal tolerance = natural ? kNaturalTolerance : 1e-6;

  QQuickItem* oneLine =
      label(expected.style.family == u"Readex Pro" ? u"قناة الأخبار"_s : u"Live TV tonight"_s);
  EXPECT_NEAR(oneLine->implicitHeight(), expected.box, tolerance);
  EXPECT_NEAR(oneLine->baselineOffset(), expected.box * expected.ascentShare, kNaturalTolerance);
  screen.close();

  // The last line of a paragraph is a whole box like the others.
  QQuickItem* threeLines = label(u"Live\nTV\ntonight"_s);
  EXPECT_EQ(threeLines->property("lineCount").toInt(), 3);
  EXPECT_NEAR(threeLines->implicitHeight(), 3 * expected.box, 3 * tolerance);
}

INSTANTIATE_TEST_SUITE_P(TypeSets, LineBoxTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace zelvo::testing
