/*
 * Checks the texts built for the interface in Arabic and English. Counted messages run as
 * parameterised cases: each names a language, a message function and a count, and the test looks
 * up the language and compares the whole text. Smaller tests drive PluralRules and fillPattern
 * with forms made by hand, which fixes the order of choice: exact form, then plural category, then
 * the other form. The rest cover lookup by code and the isolation marks around catalogue text.
 */
#include "shared/l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <stdexcept>

#include "shared/l10n/message_text.h"
#include "shared/l10n/plural_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct CountedCase {
  const char* language;
  // Takes the localizations as an argument because they are looked up only when the test runs.
  // Messages with further arguments fit the same table through a wrapper.
  std::function<QString(const AppLocalizations&, int)> message;
  int count;
  QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountedCase.
void PrintTo(const CountedCase& c, std::ostream* os) {
  *os << c.language << " " << c.count << " -> " << c.expected.toStdString();
}

class CountedMessageTest : public ::testing::TestWithParam<CountedCase> {};

TEST_P(CountedMessageTest, ChoosesTheFormAndWritesWesternDigits) {
  const CountedCase& c = GetParam();
  const auto localizations = lookupAppLocalizations(QString::fromLatin1(c.language));
  EXPECT_EQ(c.message(*localizations, c.count), c.expected);
}

const auto channels = [](const AppLocalizations& l, int n) { return l.channelsCount(n); };
const auto movies = [](const AppLocalizations& l, int n) { return l.moviesCount(n); };
const auto seasons = [](const AppLocalizations& l, int n) { return l.seasonsCount(n); };
const auto series = [](const AppLocalizations& l, int n) { return l.seriesCount(n); };
// The second argument is fixed, so only the count varies between cases.
const auto sources = [](const AppLocalizations& l, int n) {
  return l.guideSources(n, u"7 days"_s);
};

// Beyond 0, 1 and 2, the Arabic category follows the last two digits: 3 to 10 is few, 11 to 99 is
// many, the rest is other. So 103 takes the same form as 3, while 100 and 101 take other. The
// channel texts use one word for many and other; the movie counts 11 and 100 show the two apart.
INSTANTIATE_TEST_SUITE_P(
    ArabicCategories, CountedMessageTest,
    ::testing::Values(CountedCase{"ar", channels, 0, u"لا قنوات"_s},
                      CountedCase{"ar", channels, 1, u"قناة واحدة"_s},
                      CountedCase{"ar", channels, 2, u"قناتان"_s},
                      CountedCase{"ar", channels, 3, u"3 قنوات"_s},
                      CountedCase{"ar", channels, 10, u"10 قنوات"_s},
                      CountedCase{"ar", channels, 103, u"103 قنوات"_s},
                      CountedCase{"ar", channels, 11, u"11 قناة"_s},
                      CountedCase{"ar", channels, 99, u"99 قناة"_s},
                      CountedCase{"ar", channels, 100, u"100 قناة"_s},
                      CountedCase{"ar", channels, 101, u"101 قناة"_s},
                      CountedCase{"ar", movies, 11, u"11 فيلمًا"_s},
                      CountedCase{"ar", movies, 100, u"100 فيلم"_s},
                      // No zero form: the other form, with the digit.
                      CountedCase{"ar", seasons, 0, u"0 موسم"_s},
                      // No many form: the other form.
                      CountedCase{"ar", sources, 11, u"بيانات الدليل من 11 مصدرًا · 7 days"_s},
                      CountedCase{"ar", sources, 2, u"بيانات الدليل من مصدرين · 7 days"_s}));

// Only 1 takes the singular, so 0 reads "0 channels". The counts 1284 and 12000 show that no
// thousands separator is written.
INSTANTIATE_TEST_SUITE_P(
    EnglishCategories, CountedMessageTest,
    ::testing::Values(CountedCase{"en", series, 1, u"1 series"_s},
                      CountedCase{"en", series, 2, u"2 series"_s},
                      CountedCase{"en", series, 1284, u"1284 series"_s},
                      CountedCase{"en", channels, 0, u"0 channels"_s},
                      CountedCase{"en", sources, 1, u"Guide data from 1 source · 7 days"_s},
                      CountedCase{"en", sources, 12000,
                                  u"Guide data from 12000 sources · 7 days"_s}));

TEST(LookupAppLocalizationsTest, GivesTheTwoLanguagesByTheirCodes) {
  EXPECT_EQ(lookupAppLocalizations(u"ar")->localeName(), u"ar"_s);
  EXPECT_EQ(lookupAppLocalizations(u"en")->localeName(), u"en"_s);
  EXPECT_EQ(lookupAppLocalizations(u"ar")->channelsCount(1), u"قناة واحدة"_s);
  EXPECT_EQ(lookupAppLocalizations(u"en")->channelsCount(1), u"1 channel"_s);
}

TEST(LookupAppLocalizationsTest, RejectsEveryOtherLanguageNamingIt) {
  // Codes must match exactly: case and region are not normalised here, so "EN" and "en_US" are
  // refused. Callers need a resolved code first, such as resolveLocaleName gives.
  for (const QString& code : {u"fr"_s, u"EN"_s, u"en_US"_s, u""_s}) {
    try {
      lookupAppLocalizations(code);
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining codes are
      // still tried.
      ADD_FAILURE() << "accepted " << code.toStdString();
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(
          QString::fromUtf8(error.what()),
          u"AppLocalizations.delegate failed to load unsupported locale \""_s + code + u"\""_s);
    }
  }
}

TEST(PluralRulesTest, ExactFormsComeBeforeTheCategories) {
  // The first group holds the exact forms for 0, 1 and 2. The second goes by category, with one in
  // second place, two in third and other last; nullptr marks a form that is absent.
  const l10n::PluralForms forms{{u"none", u"just one", nullptr},
                                {nullptr, u"one form", nullptr, nullptr, nullptr, u"{0} items"}};
  const l10n::PluralRules english(u"en");
  EXPECT_EQ(english.select(forms, 0, {u"0"_s}), u"none"_s);
  // A count of 1 fits both an exact form and the category one, and the exact form wins. A count of
  // 2 has no exact form here and is other in English.
  EXPECT_EQ(english.select(forms, 1, {u"1"_s}), u"just one"_s);
  EXPECT_EQ(english.select(forms, 2, {u"2"_s}), u"2 items"_s);
}

TEST(PluralRulesTest, AMissingCategoryFallsBackToOther) {
  const l10n::PluralForms forms{{nullptr, nullptr, nullptr},
                                {nullptr, nullptr, u"two", nullptr, nullptr, u"{0} other"}};
  const l10n::PluralRules arabic(u"ar");
  // In Arabic 0 is the category zero and 5 is few. Both are absent here, so other is used; the
  // count picks the form, and the separate argument list fills {0}.
  EXPECT_EQ(arabic.select(forms, 0, {u"0"_s}), u"0 other"_s);
  EXPECT_EQ(arabic.select(forms, 2, {u"2"_s}), u"two"_s);
  EXPECT_EQ(arabic.select(forms, 5, {u"5"_s}), u"5 other"_s);
}

TEST(FillPatternTest, ReplacesPlaceholdersInAnyOrderAndKeepsEscapedBraces) {
  EXPECT_EQ(l10n::fillPattern(u"{1} before {0}", {u"a"_s, u"b"_s}), u"b before a"_s);
  // Doubled braces become single ones. After {0} is replaced by x, the remaining pair gives the
  // last brace.
  EXPECT_EQ(l10n::fillPattern(u"{{literal}} {0}}}", {u"x"_s}), u"{literal} x}"_s);
  // Inserted text is not scanned again: an argument that itself reads "{1}" stays as it is.
  // Replacing one placeholder after another over the whole result would break this.
  EXPECT_EQ(l10n::fillPattern(u"{0}{0}", {u"{1}"_s}), u"{1}{1}"_s);
}

TEST(CatalogTextInMessagesTest, KeepsToItsOwnDirectionWhileInterfaceTextsStayAsTheyAre) {
  const auto english = lookupAppLocalizations(u"en"_s);
  const auto arabic = lookupAppLocalizations(u"ar"_s);
  EXPECT_EQ(english->becauseYouWatched(u"حديث الساعة"_s),
            u"Because you watched \u2068حديث الساعة\u2069"_s);
  // The name holds a right-to-left override. The closing isolate mark ends its effect, so the
  // words after the name keep their order.
  EXPECT_EQ(arabic->channelIsLocked(u"Pulse \u202E1"_s), u"\u2068Pulse \u202E1\u2069 مقفلة"_s);
  // The marks go inside the quotation marks, which belong to the sentence and not to the search
  // text.
  EXPECT_EQ(english->noMatchesFor(u"وجدة"_s), u"No matches for “\u2068وجدة\u2069”"_s);
  // A time or a size is the interface's own: it is not isolated.
  EXPECT_EQ(english->endsAt(u"20:12"_s), u"ends 20:12"_s);
}

}  // namespace
}  // namespace zelvo
