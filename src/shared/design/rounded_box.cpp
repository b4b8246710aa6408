#include "shared/design/rounded_box.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>

namespace zelvo {
namespace {

// The box's triangles, laid out again whenever its size or style changes.
class BoxNode final : public QSGGeometryNode {
 public:
  BoxNode()
      : geometry_(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                  QSGGeometry::UnsignedShortType) {
    geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&geometry_);
    setMaterial(&material_);
  }

  void show(const RoundedBoxMesh& mesh) {
    geometry_.allocate(int(mesh.vertices.size()), int(mesh.indices.size()));
    QSGGeometry::ColoredPoint2D* points = geometry_.vertexDataAsColoredPoint2D();
    for (const RoundedBoxVertex& vertex : mesh.vertices) {
      (points++)->set(vertex.x, vertex.y, uchar(qRed(vertex.premultiplied)),
                      uchar(qGreen(vertex.premultiplied)), uchar(qBlue(vertex.premultiplied)),
                      uchar(qAlpha(vertex.premultiplied)));
    }
    std::copy(mesh.indices.begin(), mesh.indices.end(), geometry_.indexDataAsUShort());
    markDirty(DirtyGeometry);
  }

 private:
  QSGGeometry geometry_;
  QSGVertexColorMaterial material_;
};

// The box as a picture at the screen's resolution, painted as Rectangle paints one: the border
// inside the edge, beside the fill rather than over it.
QImage paintedBox(QSizeF size, const RoundedBoxStyle& style, qreal devicePixelRatio) {
  QImage picture(int(std::ceil(size.width() * devicePixelRatio)),
                 int(std::ceil(size.height() * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  const double radius = std::clamp(style.radius, 0.0, std::min(size.width(), size.height()) / 2);
  const double border =
      std::clamp(style.borderWidth, 0.0, std::min(size.width(), size.height()) / 2);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
  QPainterPath inside;
  inside.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(border, border, -border, -border),
                        std::max(radius - border, 0.0), std::max(radius - border, 0.0));
  QLinearGradient fill(0, 0, size.width(), 0);
  fill.setColorAt(0, style.fillStart);
  fill.setColorAt(1, style.fillEnd);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(inside, fill);
  if (border > 0) {
    painter.fillPath(outline.subtracted(inside), style.border);
  }
  return picture;
}

bool drawsTriangles(const QQuickWindow* window) {
  return window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

bool showsAnything(const RoundedBoxStyle& style) {
  return style.fillStart.alpha() > 0 || style.fillEnd.alpha() > 0 ||
         (style.borderWidth > 0 && style.border.alpha() > 0);
}

}  // namespace

RoundedBoxItem::RoundedBoxItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void RoundedBoxItem::setRadius(double radius) {
  if (restyle(radius_, radius)) {
    Q_EMIT radiusChanged();
  }
}

void RoundedBoxItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    update();
  }
}

QSGNode* RoundedBoxItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  const RoundedBoxStyle style = boxStyle();
  const bool shows = showsAnything(style) && width() > 0 && height() > 0;
  if (!drawsTriangles(window())) {
    if (!shows) {
      delete node;
      return nullptr;
    }
    auto* picture = static_cast<QSGImageNode*>(node);
    if (!picture) {
      picture = window()->createImageNode();
      picture->setOwnsTexture(true);
    }
    picture->setTexture(window()->createTextureFromImage(
        paintedBox(size(), style, window()->effectiveDevicePixelRatio())));
    picture->setRect(boundingRect());
    return picture;
  }
  if (!shows && !node) {
    return nullptr;
  }
  // A box that shows nothing for now keeps its node, empty: boxes of lists and guides are hidden
  // and shown again as their slots are used again.
  auto* box = static_cast<BoxNode*>(node);
  if (!box) {
    box = new BoxNode;
  }
  box->show(shows ? roundedBoxMesh(size(), style, 1 / window()->effectiveDevicePixelRatio())
                  : RoundedBoxMesh{});
  return box;
}

ZvRoundedBox::ZvRoundedBox(QQuickItem* parent) : RoundedBoxItem(parent) {}

void ZvRoundedBox::setColor(const QColor& color) {
  if (restyle(color_, color)) {
    Q_EMIT colorChanged();
  }
}

void ZvRoundedBox::setBorderColor(const QColor& color) {
  if (restyle(borderColor_, color)) {
    Q_EMIT borderColorChanged();
  }
}

void ZvRoundedBox::setBorderWidth(double width) {
  if (restyle(borderWidth_, width)) {
    Q_EMIT borderWidthChanged();
  }
}

RoundedBoxStyle ZvRoundedBox::boxStyle() const {
  return {.fillStart = color_,
          .fillEnd = color_,
          .border = borderColor_,
          .borderWidth = borderWidth_,
          .radius = radius()};
}

}  // namespace zelvo
