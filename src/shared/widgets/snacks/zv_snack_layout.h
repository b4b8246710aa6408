#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

#include "shared/widgets/snacks/snack_layout.h"

namespace zelvo {

// Where a snack sits and how it moves, as QML reads it (see snack_layout.h).
class ZvSnackLayout : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(int enterDuration READ enterDuration CONSTANT)

 public:
  using QObject::QObject;

  static int enterDuration() { return int(kSnackEnterDuration.count()); }

  Q_INVOKABLE qreal cardWidth(qreal layerWidth) const { return snackCardWidth(layerWidth); }
  Q_INVOKABLE qreal opacityAt(qreal progress) const {
    return snackMotionAt(progress, false).opacity;
  }
  Q_INVOKABLE qreal shiftAt(qreal progress, bool reduceMotion) const {
    return snackMotionAt(progress, reduceMotion).shift;
  }
  Q_INVOKABLE int exitDuration(qreal progress) const {
    return int(snackExitDuration(progress).count());
  }
  Q_INVOKABLE bool swipeCompletes(qreal offset, qreal height, qreal velocity) const {
    return snackSwipeCompletes(offset, height, velocity);
  }
};

}  // namespace zelvo
