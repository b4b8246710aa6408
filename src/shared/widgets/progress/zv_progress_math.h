#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace zelvo {

// The maths of the progress bar, the loaders and the skeletons for QML, as the singleton
// `ZvProgressMath` (see progress_math.h): the views bind to it and only lay out and animate.
class ZvProgressMath : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvProgressMath)
  QML_SINGLETON
  Q_PROPERTY(QColor skeletonFill READ skeletonFill CONSTANT)

 public:
  using QObject::QObject;

  QColor skeletonFill() const;

  Q_INVOKABLE double filledFraction(double value) const;
  Q_INVOKABLE QString percentText(double value) const;
  Q_INVOKABLE double turnDegrees(double loop, int turns) const;
  Q_INVOKABLE double equalizerBarHeight(double loop, int bar, double height) const;
  Q_INVOKABLE double pingScale(double loop) const;
  Q_INVOKABLE double pingOpacity(double loop) const;
  Q_INVOKABLE double shimmerBreathingOpacity(double clock) const;
  // The skeleton's gradient for a clock value: five { position, color } stops.
  Q_INVOKABLE QVariantList shimmerStops(double clock) const;
};

}  // namespace zelvo
