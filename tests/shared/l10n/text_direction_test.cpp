/*
 * Checks how a text's direction is found and how that decides its layout. zvDirectionOf looks for
 * the first strong character outside isolates, and zvIsolated wraps a text in such an isolate.
 * layOutContentText combines the text's direction with that of the surrounding layout and a
 * requested alignment, and gives the alignment, whether to elide, and a display text with a
 * direction mark in front. The two tables run as parameterised tests, and each case carries a
 * description that is printed for it.
 */
#include "shared/l10n/text_direction.h"

#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "shared/l10n/content_text_layout.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct DirectionCase {
  const char* what;
  QString text;
  // nullopt means that no character decided, which is not the same as left to right: the layout
  // then uses the ambient direction.
  std::optional<Qt::LayoutDirection> expected;
};

void PrintTo(const DirectionCase& c, std::ostream* os) {
  *os << c.what;
}

class DirectionOfTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionOfTest, FollowsTheFirstStrongCharacter) {
  EXPECT_EQ(zvDirectionOf(GetParam().text), GetParam().expected);
}

constexpr auto ltr = Qt::LeftToRight;
constexpr auto rtl = Qt::RightToLeft;

// Digits, punctuation and emoji are passed over, so "2024-ABC" is decided by A. Isolated runs are
// skipped whole, which needs a depth count: in the nested case the first pop closes only the inner
// isolate, c is still hidden, and the Arabic letter after the second pop decides. An isolate left
// open hides everything to the end. A lone surrogate must use up just one code unit, or the letter
// after it would be lost.
INSTANTIATE_TEST_SUITE_P(
    Texts, DirectionOfTest,
    ::testing::Values(
        DirectionCase{"digits, dash, Latin capitals", u"2024-ABC"_s, ltr},
        DirectionCase{"digits then Arabic", u"123 مرحبا"_s, rtl},
        DirectionCase{"digits and punctuation only", u"12:30 – (!?)"_s, std::nullopt},
        DirectionCase{"empty", u""_s, std::nullopt},
        DirectionCase{"emoji then Arabic", u"😀 مرحبا"_s, rtl},
        DirectionCase{"Latin then Arabic", u"BBC عربي"_s, ltr},
        DirectionCase{"Hebrew", u"שלום"_s, rtl},
        DirectionCase{"Arabic presentation form", u"\uFEFB"_s, rtl},
        DirectionCase{"Arabic ligature block", u"\uFDF2"_s, rtl},
        DirectionCase{"multiplication and division signs are skipped", u"×÷ عربي"_s, rtl},
        DirectionCase{"Latin-1 letter", u"Élan"_s, ltr}, DirectionCase{"Greek", u"Ωmega"_s, ltr},
        DirectionCase{"Cyrillic", u"Россия"_s, ltr}, DirectionCase{"kana", u"カタカナ"_s, ltr},
        DirectionCase{"Han", u"中文"_s, ltr}, DirectionCase{"Hangul", u"한국어"_s, ltr},
        DirectionCase{"Thai is outside every range", u"ไทย"_s, std::nullopt},
        DirectionCase{"letters above U+FFFF are skipped", u"𝐀𝐁 عربي"_s, rtl},
        DirectionCase{"a lone high surrogate is taken alone",
                      QString(QChar(char16_t(0xD83D))) + u"عربي"_s, rtl},
        DirectionCase{"a lone low surrogate is taken alone",
                      QString(QChar(char16_t(0xDC00))) + u"a"_s, ltr},
        DirectionCase{"an isolated Arabic title ahead of English words",
                      u"\u2068حديث الساعة\u2069 · ends 20:12"_s, ltr},
        DirectionCase{"an isolated English title ahead of Arabic words",
                      u"\u2068Evening News\u2069 · ينتهي 20:12"_s, rtl},
        DirectionCase{"nested isolates and a left-to-right isolate",
                      u"\u2066a\u2068b\u2069c\u2069 ع"_s, rtl},
        DirectionCase{"an isolate never closed hides the rest", u"\u2067abc"_s, std::nullopt},
        DirectionCase{"a stray pop is skipped", u"\u2069ع"_s, rtl}));

TEST(IsolatedTest, WrapsATextInAFirstStrongIsolateAndLeavesEmptyAlone) {
  // U+2068 takes its direction from the first strong character inside, so the same marks serve
  // both directions. An empty text stays empty, so it gains no invisible characters.
  EXPECT_EQ(zvIsolated(u"حديث"_s), u"\u2068حديث\u2069"_s);
  EXPECT_EQ(zvIsolated(u""_s), u""_s);
}

struct LayoutCase {
  const char* what;
  QString text;
  // The direction of the surrounding layout. It decides what start and end mean, and stands in for
  // the reading direction when the text has no strong character.
  Qt::LayoutDirection ambient;
  // When true, the text's own direction sets the alignment and the requested one is ignored: the
  // English title that asks for Center comes out as AlignLeft.
  bool alignToContent;
  ZvContentLayout::Alignment alignment;
  // Matters for eliding only together with alignToContent: such a text is cut only if it has a
  // line limit. A text that follows the layout is cut in either case.
  bool hasMaxLines;
  Qt::LayoutDirection reading;
  // A physical side, with start and end already worked out: in an Arabic layout Start or Unset
  // would be right and End left, while Left and Right stay as asked.
  Qt::AlignmentFlag expectedAlignment;
  bool elide;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.what;
}

class ContentLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ContentLayoutTest, AlignsAndCutsByTheRules) {
  const LayoutCase& c = GetParam();
  const ContentTextLayout layout =
      layOutContentText(c.text, c.ambient, c.alignToContent, c.alignment, c.hasMaxLines);
  // Checked apart from the alignment because the two can differ: an English title in an Arabic
  // layout reads left to right and yet sits on the right.
  EXPECT_EQ(layout.readingDirection, c.reading);
  EXPECT_EQ(layout.alignment, c.expectedAlignment);
  EXPECT_EQ(layout.elide, c.elide);
}

using A = ZvContentLayout;
// The two titles have opposite directions, so the cases can set a text both with its layout and
// against it.
const QString kArabicTitle = u"الجزيرة"_s;
const QString kEnglishTitle = u"Al Jazeera"_s;

// The first three cases align to the content. The third has only digits, so it reads in the
// ambient right-to-left direction and goes to the right. In the others the alignment comes from
// the layout and the request, while the reading direction still comes from the text.
INSTANTIATE_TEST_SUITE_P(Cases, ContentLayoutTest,
                         ::testing::Values(
                             // Aligned to the content: the start of the text's own direction.
                             LayoutCase{"Arabic title in English layout", kArabicTitle, ltr, true,
                                        A::Unset, false, rtl, Qt::AlignRight, false},
                             LayoutCase{"English title in Arabic layout", kEnglishTitle, rtl, true,
                                        A::Center, true, ltr, Qt::AlignLeft, true},
                             LayoutCase{"no strong character takes the ambient direction", u"123"_s,
                                        rtl, true, A::Unset, false, rtl, Qt::AlignRight, false},
                             // Following the layout.
                             LayoutCase{"unset in Arabic layout", kEnglishTitle, rtl, false,
                                        A::Unset, false, ltr, Qt::AlignRight, true},
                             LayoutCase{"start in English layout", kArabicTitle, ltr, false,
                                        A::Start, false, rtl, Qt::AlignLeft, true},
                             LayoutCase{"end in Arabic layout", kEnglishTitle, rtl, false, A::End,
                                        false, ltr, Qt::AlignLeft, true},
                             LayoutCase{"end in English layout", kEnglishTitle, ltr, false, A::End,
                                        true, ltr, Qt::AlignRight, true},
                             LayoutCase{"left stays left in Arabic layout", kArabicTitle, rtl,
                                        false, A::Left, false, rtl, Qt::AlignLeft, true},
                             LayoutCase{"right stays right", kEnglishTitle, ltr, false, A::Right,
                                        false, ltr, Qt::AlignRight, true},
                             LayoutCase{"centre", kArabicTitle, ltr, false, A::Center, false, rtl,
                                        Qt::AlignHCenter, true},
                             LayoutCase{"justify", kArabicTitle, rtl, false, A::Justify, false, rtl,
                                        Qt::AlignJustify, true}));

TEST(ContentLayoutTest, MarksTheReadingDirectionAheadOfTheText) {
  // "123" has no strong character, so the ambient direction puts U+200F in front. In the same
  // layout "BBC" decides for its text and gives U+200E. Each mark is itself a strong character, so
  // a first-strong search over the display text finds the reading direction at once.
  EXPECT_EQ(layOutContentText(u"123"_s, rtl, false, A::Unset, false).displayText, u"\u200F123"_s);
  EXPECT_EQ(layOutContentText(u"BBC عربي"_s, rtl, false, A::Unset, false).displayText,
            u"\u200EBBC عربي"_s);
}

}  // namespace
}  // namespace zelvo
