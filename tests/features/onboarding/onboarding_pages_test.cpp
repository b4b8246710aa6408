#include "features/onboarding/onboarding_pages.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>

#include "shared/design/typography.h"
#include "shared/l10n/app_localizations.h"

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

// The channel count of the first page's card never wraps away from its word.
TEST(OnboardingMessages, TheChannelCountKeepsToItsWord) {
  EXPECT_EQ(lookupAppLocalizations(u"en"_s)->livingRoomChannels(),
            u"Living Room · 1,284\u00A0channels"_s);
  EXPECT_EQ(lookupAppLocalizations(u"ar"_s)->livingRoomChannels(),
            u"غرفة المعيشة · 1,284\u00A0قناة"_s);
}

// The art scales to the largest size at which the canvas and the orbit reaching past its sides
// (520 by 230 tilted by 14 degrees: about 508 across) fit: width-bound in a narrow box,
// height-bound in a low one, up as well as down, and not at all in a box with no room.
TEST(OnboardingArtScale, FitsTheOrbitAsWellAsTheCanvas) {
  EXPECT_NEAR(onboardingArtDrawnWidth(), 508.6, 0.1);
  const struct {
    double width;
    double height;
    double scale;
  } cases[] = {
      {390, 600, 390 / onboardingArtDrawnWidth()},
      {560, 400, 400 / 480.0},
      {560, 900, 560 / onboardingArtDrawnWidth()},
      {1280, 960, 2.0},
      {0, 500, 0},
      {400, -10, 0},
      {std::nan(""), 500, 0},
  };
  for (const auto& [width, height, scale] : cases) {
    EXPECT_NEAR(onboardingArtScale(width, height), scale, 1e-9) << width << " x " << height;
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
