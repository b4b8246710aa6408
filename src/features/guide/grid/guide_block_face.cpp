#include "features/guide/grid/guide_block_face.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

#include "features/guide/grid/rounded_box_mesh.h"

namespace zelvo {
namespace {

// The face's triangles, laid out again whenever the block's size or look changes.
class FaceNode final : public QSGGeometryNode {
 public:
  FaceNode()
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

bool drawsTriangles(const QQuickWindow* window) {
  return window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

}  // namespace

GuideBlockFace::GuideBlockFace(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void GuideBlockFace::setLook(const GuideBlockLook& look) {
  if (look == look_) {
    return;
  }
  look_ = look;
  update();
  Q_EMIT lookChanged();
}

void GuideBlockFace::setRadius(double radius) {
  if (radius == radius_) {
    return;
  }
  radius_ = radius;
  update();
  Q_EMIT radiusChanged();
}

void GuideBlockFace::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    update();
  }
}

QSGNode* GuideBlockFace::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  if (!drawsTriangles(window())) {
    auto* fill = static_cast<QSGRectangleNode*>(node);
    if (!fill) {
      fill = window()->createRectangleNode();
    }
    fill->setRect(boundingRect());
    fill->setColor(look_.fillStart);
    return fill;
  }
  auto* face = static_cast<FaceNode*>(node);
  if (!face) {
    face = new FaceNode;
  }
  face->show(roundedBoxMesh(size(),
                            RoundedBoxStyle{.fillStart = look_.fillStart,
                                            .fillEnd = look_.fillEnd,
                                            .border = look_.border,
                                            .borderWidth = look_.borderWidth,
                                            .radius = radius_},
                            1 / window()->effectiveDevicePixelRatio()));
  return face;
}

}  // namespace zelvo
