/*
 * Derives ring and bar motion from a loop value without keeping state, turning a ring's offset
 * into its spread first.
 */
#include "features/search/voice/voice_orb.h"

#include <cmath>
#include <numbers>

namespace zelvo {

namespace voice_orb {

double ringSpread(double t, double offset) {
  // fmod keeps the dividend's sign, so the added 1 keeps it positive: t 0.1 with offset 0.64 gives
  // 0.46.
  return std::fmod(t + 1 - offset, 1.0);
}

double ringScale(double spread) {
  return 0.6 + 0.6 * spread;
}

double ringOpacity(double spread) {
  return 0.9 * (1 - spread);
}

double barHeight(int index, double t, bool active) {
  const double base = kBarHeights.at(size_t(index));
  if (!active) {
    return base * 0.5;
  }
  const double wave = std::sin(2 * std::numbers::pi * (2.75 * t - 0.19 * index));
  // The sine is mapped to 0 to 1, so a base of 48 moves between 16.8 and 48.
  return base * (0.35 + 0.65 * (0.5 + 0.5 * wave));
}

}  // namespace voice_orb

QList<qreal> VoiceOrb::ringOffsets() const {
  return {voice_orb::kRingOffsets.begin(), voice_orb::kRingOffsets.end()};
}

qreal VoiceOrb::ringScale(qreal t, qreal offset) const {
  return voice_orb::ringScale(voice_orb::ringSpread(t, offset));
}

qreal VoiceOrb::ringOpacity(qreal t, qreal offset) const {
  return voice_orb::ringOpacity(voice_orb::ringSpread(t, offset));
}

qreal VoiceOrb::barHeight(int index, qreal t, bool active) const {
  return voice_orb::barHeight(index, t, active);
}

}  // namespace zelvo
