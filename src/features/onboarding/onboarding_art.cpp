/*
 * Lends QML the constants and scale functions of the onboarding pages, so both sides work from one
 * set of numbers. It keeps no state.
 */
#include "features/onboarding/onboarding_art.h"

#include <algorithm>

#include "features/onboarding/onboarding_pages.h"

namespace zelvo {

double OnboardingArt::canvasWidth() const {
  return kArtColumnWidth;
}

double OnboardingArt::canvasHeight() const {
  return kArtCanvasHeight;
}

double OnboardingArt::outerOrbitWidth() const {
  return kOuterOrbitWidth;
}

double OnboardingArt::outerOrbitHeight() const {
  return kOuterOrbitHeight;
}

double OnboardingArt::fitScale(double width, double height) const {
  return onboardingArtScale(width, height);
}

double OnboardingArt::heartScale(double cycle) const {
  return heartbeatScale(cycle);
}

// An index outside the palette gets the nearest entry: -1 gives the first.
LogoGradient OnboardingArt::logoPaletteEntry(int index) const {
  return kLogoPalette[std::size_t(std::clamp(index, 0, int(kLogoPalette.size()) - 1))];
}

}  // namespace zelvo
