#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <chrono>

namespace zelvo {

class AppLocalizations;
struct ZvTypography;

// The welcome pages: what the program is, what it shows and what it keeps.
inline constexpr int kOnboardingPageCount = 3;

// Moving the pager to another page takes this long; under reduce motion it shrinks.
inline constexpr std::chrono::milliseconds kPageTurn{420};
inline constexpr std::chrono::milliseconds kPageTurnReduced{140};

// The illustrations are drawn on a canvas of 412 by 480, scaled to fit; the glows are placed in
// a column as wide, centred in the window.
inline constexpr double kArtColumnWidth = 412;
inline constexpr double kArtCanvasHeight = 480;

// The first page's outer orbit: an ellipse of this size, tilted back by this many degrees, centred
// at (206, 235) of the canvas. It reaches past the canvas's sides.
inline constexpr double kOuterOrbitWidth = 520;
inline constexpr double kOuterOrbitHeight = 230;
inline constexpr double kOrbitTiltDegrees = 14;

std::chrono::milliseconds pageTurnDuration(bool reduceMotion);

// How wide an illustration is drawn: the canvas, and past both of its sides the tilted outer orbit
// with its 1-pixel line.
double onboardingArtDrawnWidth();

// The largest scale, up or down, at which an illustration and all it draws fit a box of `width`
// by `height`; 0 for a box with no room.
double onboardingArtScale(double width, double height);

// The page's position in the walk through, "Step 2 of 3", as an overline: upper-cased where the
// type set upper-cases overlines. The numbers are Western digits in every language.
QString onboardingStepLabel(const AppLocalizations& messages, const ZvTypography& typeSet,
                            int page);

// One soft glow behind a page: its colour, size and strength, and its top-left corner from the
// top-left of the centred art column.
struct OnboardingGlow {
  QColor color;
  double width = 0;
  double height = 0;
  double strength = 0;
  double x = 0;
  double y = 0;

  friend bool operator==(const OnboardingGlow&, const OnboardingGlow&) = default;
};

// The two glows of a page; a page outside the walk gets those of the nearest page.
std::array<OnboardingGlow, 2> onboardingGlows(int page);

// The beating heart's scale at a point of its cycle (0 to 1): a quick beat in the first half,
// rest in the second.
double heartbeatScale(double cycle);

}  // namespace zelvo
