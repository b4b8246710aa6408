#include "features/onboarding/onboarding_pages.h"

#include <gtest/gtest.h>

#include <QString>

#include "core/design/typography.h"
#include "core/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

TEST(OnboardingStepLabel, UpperCasesTheLatinOverlineAndKeepsWesternDigitsInArabic) {
  const struct {
    QString locale;
    int page;
    QString label;
  } cases[] = {
      {u"en"_s, 0, u"STEP 1 OF 3"_s},   {u"en"_s, 1, u"STEP 2 OF 3"_s},
      {u"en"_s, 2, u"STEP 3 OF 3"_s},   {u"ar"_s, 0, u"الخطوة 1 من 3"_s},
      {u"ar"_s, 1, u"الخطوة 2 من 3"_s},
  };
  for (const auto& [locale, page, label] : cases) {
    const auto messages = lookupAppLocalizations(locale);
    EXPECT_EQ(onboardingStepLabel(*messages, ZvTypography::forLocale(locale), page), label)
        << locale.toStdString() << " page " << page;
  }
}

TEST(OnboardingPageTurn, ShrinksUnderReduceMotion) {
  EXPECT_EQ(pageTurnDuration(false), 420ms);
  EXPECT_EQ(pageTurnDuration(true), 140ms);
}

TEST(OnboardingHeartbeat, BeatsThroughThreeStepsInTheFirstHalfAndRestsInTheSecond) {
  const struct {
    double cycle;
    double scale;
  } cases[] = {
      {0.0, 1.0},      {0.075, 1.175}, {0.15, 1.35},  // up over the first 30 % of the half
      {0.2125, 1.125}, {0.275, 0.9},                  // down over the next 25 %
      {0.3875, 0.95},  {0.4999, 1.0},                 // back over the last 45 %
      {0.5, 1.0},      {0.9, 1.0},     {1.0, 1.0},    // the rest of the cycle
      {-0.1, 1.0},                                    // outside the cycle: at rest
  };
  for (const auto& [cycle, scale] : cases) {
    EXPECT_NEAR(heartbeatScale(cycle), scale, 1e-3) << "cycle " << cycle;
  }
}

}  // namespace
}  // namespace zelvo
