#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantAnimation>
#include <chrono>

namespace zelvo {

// The one clock that every skeleton under a ZvShimmerScope shimmers by, so that they all move in
// step: a value going from 0 to 1 every 1,400 ms, again and again, that runs exactly while it has
// at least one listener. The last listener to leave stops it where it is; the next one to come
// resumes it from there. Its animation is a Qt animation, so it moves with the animation driver.
class ShimmerClock : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A ShimmerClock belongs to a ZvShimmerScope")
  Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)
  Q_PROPERTY(QObject* band READ band CONSTANT)

 public:
  static constexpr std::chrono::milliseconds kPeriod{1400};
  // What a skeleton with no clock above it shows: a still frame at the middle of a period.
  static constexpr qreal kStillValue = 0.5;

  explicit ShimmerClock(QObject* parent = nullptr);

  qreal value() const;
  bool running() const;
  qsizetype listenerCount() const { return listeners_.size(); }
  // The skeletons' gradient (a ZvShimmerBand) at the clock's value, shared by the skeletons that
  // listen: made on first use with the QML engine of the clock's scope; null without one.
  QObject* band();

  // A listener counts once however often it is added, until it is removed.
  void addListener(const QObject* listener);
  void removeListener(const QObject* listener);

 Q_SIGNALS:
  void valueChanged();
  void runningChanged();

 private:
  QVariantAnimation animation_;
  QSet<const QObject*> listeners_;
  // Made on first use, a child of the clock.
  QPointer<QObject> band_;
};

}  // namespace zelvo
