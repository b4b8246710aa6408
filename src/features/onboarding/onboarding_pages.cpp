/*
 * Works out the numbers behind the welcome pages: turn time, step label, glows, heartbeat and
 * illustration scale. Results depend only on the arguments and fixed constants, so views may ask
 * at any time.
 */
#include "features/onboarding/onboarding_pages.h"

#include <algorithm>
#include <cmath>

#include "shared/design/design_tokens.h"
#include "shared/design/typography.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

std::chrono::milliseconds pageTurnDuration(bool reduceMotion) {
  return reduceMotion ? kPageTurnReduced : kPageTurn;
}

QString onboardingStepLabel(const AppLocalizations& messages, const ZvTypography& typeSet,
                            int page) {
  // Pages count from 0 and steps from 1, so page 1 reads as step 2 of 3.
  return typeSet.overlineText(messages.stepOf(page + 1, kOnboardingPageCount));
}

std::array<OnboardingGlow, 2> onboardingGlows(int page) {
  static const std::array<std::array<OnboardingGlow, 2>, kOnboardingPageCount> glows = {{
      {{{QColor::fromRgba(tokens::accent), 320, 320, 0.2, 46, 150},
        {QColor::fromRgba(tokens::info), 200, 200, 0.12, 220, 320}}},
      {{{QColor::fromRgba(tokens::onboardingViolet), 340, 300, 0.18, 36, 180},
        {QColor::fromRgba(tokens::accent), 240, 240, 0.2, 150, 330}}},
      {{{QColor::fromRgba(tokens::accent), 320, 320, 0.2, 50, 170},
        {QColor::fromRgba(tokens::info), 220, 220, 0.1, 10, 360}}},
  }};
  return glows[std::size_t(std::clamp(page, 0, kOnboardingPageCount - 1))];
}

double heartbeatScale(double cycle) {
  // The negated test also sends NaN to the resting scale.
  if (!(cycle >= 0 && cycle < 0.5)) {
    return 1;
  }
  // Along the first half: up to 1.35 over 30 %, down to 0.9 over 25 %, back to 1 over 45 %.
  const double t = 2 * cycle;
  // A cycle of 0.075 gives t = 0.15, half of the rise, and so 1.175. Neighbouring pieces meet at
  // 1.35 and 0.9, which keeps the beat free of jumps.
  if (t < 0.3) {
    return 1.0 + (1.35 - 1.0) * (t / 0.3);
  }
  if (t < 0.55) {
    return 1.35 + (0.9 - 1.35) * ((t - 0.3) / 0.25);
  }
  return 0.9 + (1.0 - 0.9) * ((t - 0.55) / 0.45);
}

double onboardingArtDrawnWidth() {
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kStroke = 1;
  const double tilt = kOrbitTiltDegrees * kPi / 180;
  // The horizontal reach of a tilted ellipse from its centre, which is the canvas's middle.
  const double reach =
      std::hypot(kOuterOrbitWidth / 2 * std::cos(tilt), kOuterOrbitHeight / 2 * std::sin(tilt));
  // The reach is about 253.8, so the orbit with its line is about 508.6 wide and outgrows the 412
  // canvas.
  return std::max(kArtColumnWidth, 2 * reach + kStroke);
}

double onboardingArtScale(double width, double height) {
  // The tighter side decides: a box 254.3 by 960 allows about 0.5 across and 2 down, so the scale
  // is 0.5.
  const double scale = std::min(width / onboardingArtDrawnWidth(), height / kArtCanvasHeight);
  return scale > 0 ? scale : 0;
}

}  // namespace zelvo
