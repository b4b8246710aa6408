#pragma once

#include <QImage>
#include <QPointF>

namespace zelvo {

// The parts of the logo mark that are drawn as pictures: the body (glow, ring and triangle) and
// the dot, which is either the smaller orbiting one or the resting one.
enum class LogoPart { body, orbitingDot, restingDot };

// A part drawn once at a device pixel ratio. `anchor` is the point of the picture, in logical
// pixels, that sits on the mark's top-left corner (body) or on the dot's centre (dots): glows
// reach beyond both.
struct LogoPicture {
  QImage image;
  QPointF anchor;
};

LogoPicture paintLogoPart(LogoPart part, qreal size, bool glow, qreal devicePixelRatio);

}  // namespace zelvo
