#include "shared/widgets/effects/zv_hollow_shadow.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGOpaqueTextureMaterial>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <memory>

#include "shared/widgets/effects/hollow_nine_patch.h"
#include "shared/widgets/effects/shadow_image_provider.h"
#include "shared/widgets/effects/shadow_texture_cache.h"

namespace zelvo {
namespace {

// The picture's id in a layout's source, "image://zvshadow/<id>".
QString pictureId(const QString& source) {
  const QString prefix = QStringLiteral("image://") + QLatin1StringView(kZvShadowProvider) + u'/';
  return source.startsWith(prefix) ? source.mid(prefix.size()) : QString();
}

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

// The grid's cells as textured triangles over one picture, sampled at the nearest texel, in the
// atlas's part the texture holds. The hole is left out only while nothing above makes the shadow
// and its shape see-through (the limit is the renderer's own for opaque drawing): through a
// see-through shape the whole picture shows.
class HollowShadowNode final : public QSGGeometryNode {
 public:
  HollowShadowNode() : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0) {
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

  void setTexture(std::shared_ptr<QSGTexture> texture) {
    if (texture == texture_) {
      return;
    }
    texture_ = std::move(texture);
    opaqueMaterial_.setTexture(texture_.get());
    opaqueMaterial_.setFlag(QSGMaterial::Blending, texture_->hasAlphaChannel());
    material_.setTexture(texture_.get());
    markDirty(DirtyMaterial);
  }

  const QSGTexture* texture() const { return texture_.get(); }

  // Lays the patch out before the frame is drawn.
  void setPatch(HollowNinePatch patch) {
    patch_ = std::move(patch);
    laidOut_ = false;
  }

  void preprocess() override {
    const bool hollow = opacityAbove(this) > kOpaqueLimit;
    if (!laidOut_ || hollow != hollow_) {
      layOut(hollow);
    }
  }

 private:
  static constexpr qreal kOpaqueLimit = 0.999;
  // A share of a texel, far below what moves a pixel that does not fall on a texel edge.
  static constexpr qreal kTieNudge = 1.0 / 256;

  void layOut(bool hollow) {
    laidOut_ = true;
    hollow_ = hollow;
    const QRectF atlas = texture_->normalizedTextureSubRect();
    // A pixel whose centre falls exactly on an edge between two texels (a box placed on a half
    // pixel) takes the texel after the edge, as exact arithmetic and the BorderImage's larger
    // cells take it, whatever the rounding of the hole's smaller cells.
    const QSizeF tie(kTieNudge * atlas.width() / texture_->textureSize().width(),
                     kTieNudge * atlas.height() / texture_->textureSize().height());
    const auto columns = int(patch_.columns.size());
    const auto rows = int(patch_.rows.size());
    const auto drawn = [&](int column, int row) {
      return !hollow || patch_.drawsCell(column, row);
    };
    int cells = 0;
    for (int row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column + 1 < columns; ++column) {
        cells += drawn(column, row) ? 1 : 0;
      }
    }
    geometry_.allocate(columns * rows, cells * 6);
    QSGGeometry::TexturedPoint2D* vertex = geometry_.vertexDataAsTexturedPoint2D();
    for (const PatchLine& y : patch_.rows) {
      for (const PatchLine& x : patch_.columns) {
        vertex->set(float(x.position), float(y.position),
                    float(atlas.x() + x.picture * atlas.width() + tie.width()),
                    float(atlas.y() + y.picture * atlas.height() + tie.height()));
        ++vertex;
      }
    }
    quint16* index = geometry_.indexDataAsUShort();
    for (int row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column + 1 < columns; ++column) {
        if (!drawn(column, row)) {
          continue;
        }
        const auto topLeft = quint16(row * columns + column);
        const auto topRight = quint16(topLeft + 1);
        const auto bottomLeft = quint16(topLeft + columns);
        const auto bottomRight = quint16(bottomLeft + 1);
        for (const quint16 corner :
             {topLeft, bottomLeft, bottomRight, bottomRight, topRight, topLeft}) {
          *index++ = corner;
        }
      }
    }
    markDirty(DirtyGeometry);
  }

  QSGGeometry geometry_;
  QSGOpaqueTextureMaterial opaqueMaterial_;
  QSGTextureMaterial material_;
  std::shared_ptr<QSGTexture> texture_;
  HollowNinePatch patch_;
  bool laidOut_ = false;
  bool hollow_ = false;
};

}  // namespace

ZvHollowShadow::ZvHollowShadow(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void ZvHollowShadow::setLayout(const ZvShadowLayout& layout) {
  if (layout_ == layout) {
    return;
  }
  layout_ = layout;
  Q_EMIT layoutChanged();
  changeGeometry();
}

void ZvHollowShadow::setOpaqueShape(const QRectF& shape) {
  if (opaqueShape_ == shape) {
    return;
  }
  opaqueShape_ = shape;
  Q_EMIT opaqueShapeChanged();
  changeGeometry();
}

void ZvHollowShadow::setOpaqueRadius(qreal radius) {
  if (opaqueRadius_ == radius) {
    return;
  }
  opaqueRadius_ = radius;
  Q_EMIT opaqueRadiusChanged();
  changeGeometry();
}

void ZvHollowShadow::changeGeometry() {
  geometryChanged_ = true;
  update();
}

void ZvHollowShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    changeGeometry();
  }
}

void ZvHollowShadow::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    textures_ = value.window ? ShadowTextureCache::of(value.window) : nullptr;
    geometryChanged_ = true;
  }
  QQuickItem::itemChange(change, value);
}

QSGNode* ZvHollowShadow::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  const QString id = pictureId(layout_.source);
  std::shared_ptr<QSGTexture> texture =
      textures_ && !id.isEmpty() && width() > 0 && height() > 0 ? textures_->texture(id) : nullptr;
  if (!texture) {
    delete node;
    return nullptr;
  }
  auto* hollow = static_cast<HollowShadowNode*>(node);
  if (!hollow) {
    hollow = new HollowShadowNode;
    geometryChanged_ = true;
  }
  if (hollow->texture() != texture.get()) {
    hollow->setTexture(std::move(texture));
    geometryChanged_ = true;
  }
  if (geometryChanged_) {
    geometryChanged_ = false;
    hollow->setPatch(hollowNinePatch(size(), hollow->texture()->textureSize(),
                                     layout_.horizontalBorder, layout_.verticalBorder,
                                     opaqueShapeHole(opaqueShape_, opaqueRadius_)));
  }
  return hollow;
}

}  // namespace zelvo
