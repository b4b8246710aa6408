#include "shared/design/rounded_box_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo {
namespace {

QRgb premultiply(const QColor& colour) {
  return qPremultiply(colour.rgba());
}

// The premultiplied colour a fraction `t` (0 to 1) of the way from `from` to `to`.
QRgb blend(QRgb from, QRgb to, double t) {
  const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
  return qRgba(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
               channel(qBlue(from), qBlue(to)), channel(qAlpha(from), qAlpha(to)));
}

// Builds the mesh: outlines of the box moved inwards by given distances, each a closed loop of
// the same number of points, joined by bands, and the fill over the innermost.
class MeshBuilder {
 public:
  MeshBuilder(QSizeF size, const RoundedBoxStyle& style)
      : width_(size.width()),
        height_(size.height()),
        radius_(std::clamp(style.radius, 0.0, std::min(width_, height_) / 2)),
        segments_(std::clamp(int(std::ceil(radius_ / 3)), 2, 8)),
        fillStart_(premultiply(style.fillStart)),
        fillEnd_(premultiply(style.fillEnd)) {}

  enum class Paint { clear, border, fill };

  // Adds the outline `inset` inside the box's edge (outside when negative) in `paint`, joined to
  // the one added before by a band.
  void addOutline(double inset, Paint paint, QRgb border) {
    const auto first = quint16(mesh_.vertices.size());
    // Insets past the middle would turn the outline inside out.
    const double d = std::min(inset, std::min(width_, height_) / 2);
    const double centre = std::max(radius_, d);
    const double bend = std::max(radius_ - d, 0.0);
    const double left = centre;
    const double right = width_ - centre;
    const double top = centre;
    const double bottom = height_ - centre;
    const double step = std::numbers::pi / 2 / segments_;
    // Clockwise: the top from left to right, then the bottom from right to left.
    for (int i = 0; i <= segments_; ++i) {
      const double angle = std::numbers::pi + i * step;
      add(left + bend * std::cos(angle), top + bend * std::sin(angle), paint, border);
    }
    for (int i = 0; i <= segments_; ++i) {
      const double angle = 1.5 * std::numbers::pi + i * step;
      add(right + bend * std::cos(angle), top + bend * std::sin(angle), paint, border);
    }
    for (int i = 0; i <= segments_; ++i) {
      const double angle = i * step;
      add(right + bend * std::cos(angle), bottom + bend * std::sin(angle), paint, border);
    }
    for (int i = 0; i <= segments_; ++i) {
      const double angle = std::numbers::pi / 2 + i * step;
      add(left + bend * std::cos(angle), bottom + bend * std::sin(angle), paint, border);
    }
    if (previous_ >= 0) {
      joinOutlines(quint16(previous_), first);
    }
    previous_ = first;
  }

  // Fills the last outline: upright slices between its top and its bottom points.
  RoundedBoxMesh fill() && {
    const int half = outlinePoints() / 2;
    const auto top = [this](int i) { return quint16(previous_ + i); };
    const auto bottom = [this, half](int i) {
      return quint16(previous_ + outlinePoints() - 1 - i);
    };
    for (int i = 0; i + 1 < half; ++i) {
      addQuad(top(i), top(i + 1), bottom(i + 1), bottom(i));
    }
    return std::move(mesh_);
  }

 private:
  int outlinePoints() const { return 4 * (segments_ + 1); }

  void add(double x, double y, Paint paint, QRgb border) {
    QRgb colour = 0;
    switch (paint) {
      case Paint::clear:
        break;
      case Paint::border:
        colour = border;
        break;
      case Paint::fill:
        colour = blend(fillStart_, fillEnd_, width_ > 0 ? std::clamp(x / width_, 0.0, 1.0) : 0);
        break;
    }
    mesh_.vertices.push_back({float(x), float(y), colour});
  }

  void joinOutlines(quint16 outer, quint16 inner) {
    const int count = outlinePoints();
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      addQuad(quint16(outer + i), quint16(outer + next), quint16(inner + next), quint16(inner + i));
    }
  }

  void addQuad(quint16 a, quint16 b, quint16 c, quint16 d) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c, a, c, d});
  }

  double width_;
  double height_;
  double radius_;
  int segments_;
  QRgb fillStart_;
  QRgb fillEnd_;
  RoundedBoxMesh mesh_;
  int previous_ = -1;
};

}  // namespace

RoundedBoxMesh roundedBoxMesh(QSizeF size, const RoundedBoxStyle& style, double fringe) {
  if (size.isEmpty()) {
    return {};
  }
  using Paint = MeshBuilder::Paint;
  MeshBuilder builder(size, style);
  const QRgb border = premultiply(style.border);
  const double half = fringe / 2;
  builder.addOutline(-half, Paint::clear, border);
  const double borderWidth = std::max(style.borderWidth, 0.0);
  if (borderWidth > 0) {
    builder.addOutline(half, Paint::border, border);
    if (borderWidth - half > half) {
      builder.addOutline(borderWidth - half, Paint::border, border);
    }
    builder.addOutline(borderWidth + half, Paint::fill, border);
  } else {
    builder.addOutline(half, Paint::fill, border);
  }
  RoundedBoxMesh mesh = std::move(builder).fill();
  if (liesOnGround(style)) {
    const QRgb ground = style.ground.rgb();
    for (RoundedBoxVertex& vertex : mesh.vertices) {
      const int uncovered = 255 - qAlpha(vertex.premultiplied);
      const auto over = [uncovered](int colour, int below) {
        return colour + int(std::lround(below * uncovered / 255.0));
      };
      vertex.premultiplied = qRgb(over(qRed(vertex.premultiplied), qRed(ground)),
                                  over(qGreen(vertex.premultiplied), qGreen(ground)),
                                  over(qBlue(vertex.premultiplied), qBlue(ground)));
    }
  }
  return mesh;
}

bool liesOnGround(const RoundedBoxStyle& style) {
  return style.ground.alpha() == 255;
}

}  // namespace zelvo
