#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <array>

namespace zelvo {

// The listening emblem's motion, for a loop value t from 0 to 1 (one loop in 2200 ms).
namespace voice_orb {

inline constexpr int kLoopMs = 2200;
inline constexpr std::array<double, 3> kRingOffsets = {0.0, 0.32, 0.64};
inline constexpr std::array<double, 5> kBarHeights = {22, 40, 48, 34, 18};

// How far a ring has spread, 0 to 1: (t + 1 − offset) modulo 1.
double ringSpread(double t, double offset);
// A ring's scale about the centre and its opacity.
double ringScale(double spread);
double ringOpacity(double spread);
// The height of bar `index` (0 to 4): moving while active, half its base height at rest.
double barHeight(int index, double t, bool active);

}  // namespace voice_orb

// The emblem's motion for QML.
class VoiceOrb : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(int loopMs READ loopMs CONSTANT)
  Q_PROPERTY(QList<qreal> ringOffsets READ ringOffsets CONSTANT)

 public:
  using QObject::QObject;

  int loopMs() const { return voice_orb::kLoopMs; }
  QList<qreal> ringOffsets() const;

  Q_INVOKABLE qreal ringScale(qreal t, qreal offset) const;
  Q_INVOKABLE qreal ringOpacity(qreal t, qreal offset) const;
  Q_INVOKABLE qreal barHeight(int index, qreal t, bool active) const;
};

}  // namespace zelvo
