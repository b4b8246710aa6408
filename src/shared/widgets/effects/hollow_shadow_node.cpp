#include "shared/widgets/effects/hollow_shadow_node.h"

#include <QSGOpacityNode>
#include <QSGTexture>

namespace zelvo {
namespace {

constexpr qreal kOpaqueLimit = 0.999;
// A share of a texel, far below what moves a pixel that does not fall on a texel edge.
constexpr qreal kTieNudge = 1.0 / 256;

// The opacity above `node` in the scene graph, as the renderer will draw it this frame.
qreal opacityAbove(const QSGNode* node) {
  qreal opacity = 1;
  for (const QSGNode* above = node->parent(); above; above = above->parent()) {
    if (above->type() == QSGNode::OpacityNodeType) {
      opacity *= static_cast<const QSGOpacityNode*>(above)->opacity();
    }
  }
  return opacity;
}

}  // namespace

HollowShadowNode::HollowShadowNode()
    : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0) {
  geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
  setGeometry(&geometry_);
  opaqueMaterial_.setFiltering(QSGTexture::Nearest);
  opaqueMaterial_.setMipmapFiltering(QSGTexture::None);
  material_.setFiltering(QSGTexture::Nearest);
  material_.setMipmapFiltering(QSGTexture::None);
  setOpaqueMaterial(&opaqueMaterial_);
  setMaterial(&material_);
  setFlag(UsePreprocess);
}

void HollowShadowNode::setTexture(std::shared_ptr<QSGTexture> texture) {
  if (texture == texture_) {
    return;
  }
  texture_ = std::move(texture);
  opaqueMaterial_.setTexture(texture_.get());
  opaqueMaterial_.setFlag(QSGMaterial::Blending, texture_->hasAlphaChannel());
  material_.setTexture(texture_.get());
  markDirty(DirtyMaterial);
  laidOut_ = false;
}

void HollowShadowNode::setPatches(QList<PlacedNinePatch> patches) {
  if (laidOut_ && patches == patches_) {
    return;
  }
  patches_ = std::move(patches);
  laidOut_ = false;
}

void HollowShadowNode::preprocess() {
  const bool hollow = opacityAbove(this) > kOpaqueLimit;
  if (!laidOut_ || hollow != hollow_) {
    layOut(hollow);
  }
}

void HollowShadowNode::layOut(bool hollow) {
  laidOut_ = true;
  hollow_ = hollow;
  const QRectF atlas = texture_->normalizedTextureSubRect();
  // A pixel whose centre falls exactly on an edge between two texels (a box placed on a half
  // pixel) takes the texel after the edge, as exact arithmetic and the BorderImage's larger
  // cells take it, whatever the rounding of the hole's smaller cells.
  const QSizeF tie(kTieNudge * atlas.width() / texture_->textureSize().width(),
                   kTieNudge * atlas.height() / texture_->textureSize().height());
  const auto drawn = [&](const HollowNinePatch& patch, int column, int row) {
    return !hollow || patch.drawsCell(column, row);
  };
  int vertices = 0;
  int cells = 0;
  for (const auto& [origin, patch] : patches_) {
    vertices += int(verticesOf(patch));
    const auto columns = int(patch.columns.size());
    const auto rows = int(patch.rows.size());
    for (int row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column + 1 < columns; ++column) {
        cells += drawn(patch, column, row) ? 1 : 0;
      }
    }
  }
  geometry_.allocate(vertices, cells * 6);
  QSGGeometry::TexturedPoint2D* vertex = geometry_.vertexDataAsTexturedPoint2D();
  quint16* index = geometry_.indexDataAsUShort();
  int first = 0;
  for (const auto& [origin, patch] : patches_) {
    for (const PatchLine& y : patch.rows) {
      for (const PatchLine& x : patch.columns) {
        vertex->set(float(origin.x() + x.position), float(origin.y() + y.position),
                    float(atlas.x() + x.picture * atlas.width() + tie.width()),
                    float(atlas.y() + y.picture * atlas.height() + tie.height()));
        ++vertex;
      }
    }
    const auto columns = int(patch.columns.size());
    const auto rows = int(patch.rows.size());
    for (int row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column + 1 < columns; ++column) {
        if (!drawn(patch, column, row)) {
          continue;
        }
        const auto topLeft = quint16(first + row * columns + column);
        const auto topRight = quint16(topLeft + 1);
        const auto bottomLeft = quint16(topLeft + columns);
        const auto bottomRight = quint16(bottomLeft + 1);
        for (const quint16 corner :
             {topLeft, bottomLeft, bottomRight, bottomRight, topRight, topLeft}) {
          *index++ = corner;
        }
      }
    }
    first += columns * rows;
  }
  markDirty(DirtyGeometry);
}

}  // namespace zelvo
