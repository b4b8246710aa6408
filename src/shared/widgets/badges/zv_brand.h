#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QPointF>

#include "shared/design/text_style.h"
#include "shared/widgets/badges/logo_geometry.h"

namespace zelvo {

// Where the logo mark's dot goes, and the wordmark's text style, as QML reads them.
class ZvBrandMarks : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvBrand)
  QML_SINGLETON
  Q_PROPERTY(int defaultPeriod READ defaultPeriod CONSTANT)

 public:
  using QObject::QObject;

  static int defaultPeriod() { return kLogoDefaultPeriodMs; }

  Q_INVOKABLE qreal ringWidth(qreal size) const { return logoRingWidth(size); }
  Q_INVOKABLE QPointF restingDotCentre(qreal size) const {
    return logoGeometry(size).restingDotCentre;
  }
  Q_INVOKABLE QPointF orbitingDotCentre(qreal size, qreal phase) const {
    return logoGeometry(size).orbitingDotCentre(phase);
  }
  Q_INVOKABLE zelvo::ZvTextStyle wordmarkStyle(qreal size, qreal tracking,
                                               const QColor& color) const;
};

// "ZELVO" in Unbounded semi-bold at `size`, one size high per line, tracked by `tracking` × size.
ZvTextStyle wordmarkTextStyle(qreal size, qreal tracking, const QColor& color);

}  // namespace zelvo
