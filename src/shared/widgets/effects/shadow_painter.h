#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>

namespace zelvo {

// The blur of a box shadow as a Gaussian's standard deviation: `sigma` when it is 0 or more, else
// 0.57735 × `blur` + 0.5 for a positive blur (no blur at all for none).
qreal shadowSigma(qreal blur, qreal sigma);

// The shape a shadow blurs: the box grown on every side by `spread` (shrunk when negative, never
// below nothing) with the radius grown or shrunk alike, never below 0 nor above half the shorter
// side.
struct ShadowShape {
  QSizeF size;
  qreal radius = 0;

  friend bool operator==(const ShadowShape&, const ShadowShape&) = default;
};
ShadowShape spreadShadowShape(const QSizeF& box, qreal radius, qreal spread);

// How far, in whole pixels, the blur of `sigma` carries ink beyond the shape (about 3 sigma).
int shadowReach(qreal sigma);
// How far the ink that shows reaches beyond the shape: the outermost pixels of the blur's reach,
// where ink of `alpha` (0 to 1) rounds to nothing, left out. Measured on a straight edge, where a
// shape holds the most ink at any distance, so no pixel left out of any shape has any.
int shadowInkReach(qreal sigma, qreal alpha);

// One picture of a shadow: a rounded rectangle of `shape` blurred by `sigma` in `color`, with
// `shadowInkReach(sigma, alpha)` pixels on every side for the blur. The shape is measured in
// whole pixels.
struct ShadowPicture {
  QSize shape;
  qreal radius = 0;
  qreal sigma = 0;
  QColor color;

  QSize pictureSize() const;

  friend bool operator==(const ShadowPicture&, const ShadowPicture&) = default;
};

// Paints the picture: the shape's coverage blurred by three box blurs per axis (which together
// follow a Gaussian of `sigma` closely and end exactly at the reach), in premultiplied colour.
QImage paintShadow(const ShadowPicture& picture);
// The same blur over the whole reach, `shadowReach(sigma)` pixels on every side, where the
// outermost ones may hold no ink; paintShadow cuts it to the pixels that hold ink.
QImage paintShadowOverItsReach(const ShadowPicture& picture);

// Paints `shape` (in the picture's pixels) filled in `color` on a clear picture of `size`, blurred
// by `sigma` pixels the same way.
QImage paintBlurredShape(const QSize& size, const QPainterPath& shape, qreal sigma,
                         const QColor& color);

}  // namespace zelvo
