#pragma once

#include <QColor>
#include <QRgb>
#include <QSizeF>
#include <QtGlobal>
#include <vector>

namespace zelvo {

// What a rounded box looks like: a fill that runs from `fillStart` at the left edge to `fillEnd`
// at the right, inside a border of `borderWidth` (none when 0) in `border`, with corners of
// `radius`. Where the box lies on one opaque colour that is known, `ground` is that colour: the
// box's colours are then blended with it beforehand, so that the box is opaque to its smoothed
// edge (and the edge fades into the ground instead of into nothing).
struct RoundedBoxStyle {
  QColor fillStart;
  QColor fillEnd;
  QColor border;
  double borderWidth = 0;
  double radius = 0;
  QColor ground = Qt::transparent;
};

// Whether boxes of `style` are opaque throughout: drawn on a ground.
bool liesOnGround(const RoundedBoxStyle& style);

// One corner of a mesh's triangles: where it lies and its colour, premultiplied by its alpha.
struct RoundedBoxVertex {
  float x = 0;
  float y = 0;
  QRgb premultiplied = 0;
};

// A box as coloured triangles: three indices into `vertices` for each.
struct RoundedBoxMesh {
  std::vector<RoundedBoxVertex> vertices;
  std::vector<quint16> indices;
};

// The triangles that draw a box of `size` in `style`, smoothed over an edge `fringe` wide
// (one device pixel) that fades out across the outline, half outside the box and half inside.
// Each shape is a ring of narrow bands along the outline (the fade, the border and the border's
// inner edge) around one strip of upright slices for the fill, each corner a few segments: far
// fewer and smaller triangles than the scene graph's own rounded rectangle, which lays every
// corner's rows across the whole width. A box without room for its fill is drawn as border.
RoundedBoxMesh roundedBoxMesh(QSizeF size, const RoundedBoxStyle& style, double fringe);

}  // namespace zelvo
