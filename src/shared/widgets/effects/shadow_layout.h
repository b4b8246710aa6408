#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>

namespace zelvo {

// How ZvShadow draws one shadow of a box, in the box's coordinates before the shadow's offset.
//
// Without blur the shadow is its shape: a rounded rectangle (`solid`). Otherwise it is a picture
// covering the shape and the blur's reach around it, drawn as a nine-patch: along each axis where
// the shape is long enough, the picture holds a shortened shape whose corners (`horizontalBorder`,
// `verticalBorder` pixels) are the real ones and whose middle pixel stretches, so every box with
// the same corners shares one picture; along a shorter axis the picture holds the whole shape and
// the border is 0.
struct ZvShadowLayout {
  Q_GADGET
  QML_VALUE_TYPE(zvShadowLayout)
  Q_PROPERTY(bool solid MEMBER solid CONSTANT)
  Q_PROPERTY(QRectF shape MEMBER shape CONSTANT)
  Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
  Q_PROPERTY(QRectF picture MEMBER picture CONSTANT)
  Q_PROPERTY(QString source MEMBER source CONSTANT)
  Q_PROPERTY(int horizontalBorder MEMBER horizontalBorder CONSTANT)
  Q_PROPERTY(int verticalBorder MEMBER verticalBorder CONSTANT)

 public:
  bool solid = false;
  QRectF shape;
  qreal radius = 0;
  QRectF picture;
  // "image://zvshadow/..."; empty when there is nothing to draw.
  QString source;
  int horizontalBorder = 0;
  int verticalBorder = 0;

  friend bool operator==(const ZvShadowLayout&, const ZvShadowLayout&) = default;
};

// The layout of a shadow of `color` blurred by `sigma` under a box of `box` with corner `radius`,
// grown by `spread`. A picture that would exceed the largest picture side is left out (empty
// source).
ZvShadowLayout layoutShadow(const QSizeF& box, qreal radius, qreal sigma, qreal spread,
                            const QColor& color);

}  // namespace zelvo
