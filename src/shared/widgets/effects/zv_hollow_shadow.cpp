/*
 * Draws one shadow as a nine-patch without its hidden part, or hands the drawing to a batch above
 * it. Setters and item changes only record state and ask for an update; updatePaintNode then takes
 * the shared texture from the window's cache and lays the patches out again if the geometry is
 * marked as changed. While a batch holds the shadow, the item has no node of its own and tells the
 * batch of each change that affects its place or patches.
 */
#include "shared/widgets/effects/zv_hollow_shadow.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <memory>

#include "shared/widgets/effects/hollow_shadow_node.h"
#include "shared/widgets/effects/shadow_image_provider.h"
#include "shared/widgets/effects/shadow_texture_cache.h"
#include "shared/widgets/effects/zv_shadow_batch.h"

namespace zelvo {
namespace {

// The picture's id in a layout's source, "image://zvshadow/<id>".
QString pictureIdOf(const QString& source) {
  const QString prefix = QStringLiteral("image://") + QLatin1StringView(kZvShadowProvider) + u'/';
  return source.startsWith(prefix) ? source.mid(prefix.size()) : QString();
}

}  // namespace

ZvHollowShadow::ZvHollowShadow(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

ZvHollowShadow::~ZvHollowShadow() {
  // The batch keeps plain pointers to its members, so the shadow must be out of its list before it
  // goes.
  if (batch_) {
    batch_->leave(this);
  }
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

void ZvHollowShadow::setBatched(bool batched) {
  if (batched_ == batched) {
    return;
  }
  batched_ = batched;
  Q_EMIT batchedChanged();
  updateMembership(window());
}

QString ZvHollowShadow::pictureId() const {
  return pictureIdOf(layout_.source);
}

QRectF ZvHollowShadow::coveredPart() const {
  return opaqueShapeHole(opaqueShape_, opaqueRadius_);
}

HollowNinePatch ZvHollowShadow::ninePatch(const QSize& picture, QList<QRectF> alsoCovered) const {
  // The list is a copy, so adding the shadow's own part leaves the caller's list as it was.
  alsoCovered.prepend(coveredPart());
  return hollowNinePatch(size(), picture, layout_.horizontalBorder, layout_.verticalBorder,
                         alsoCovered);
}

void ZvHollowShadow::leaveBatch() {
  // Called by the batch's destructor while it walks its members, so this must not call leave(),
  // which would change that list.
  disconnectMoves();
  batch_ = nullptr;
  update();
}

void ZvHollowShadow::updateMembership(const QQuickWindow* window) {
  ZvShadowBatch* batch = batched_ && window && isVisible() ? ZvShadowBatch::around(this) : nullptr;
  if (batch == batch_) {
    return;
  }
  if (batch_) {
    disconnectMoves();
    batch_->leave(this);
  }
  batch_ = batch;
  if (batch) {
    // The batch was found along this same chain of parents, so the walk is sure to end at it. The
    // shadow's own moves are reported by geometryChange instead.
    for (QQuickItem* above = parentItem(); above != batch; above = above->parentItem()) {
      moves_.append(connect(above, &QQuickItem::xChanged, batch, &ZvShadowBatch::memberChanged));
      moves_.append(connect(above, &QQuickItem::yChanged, batch, &ZvShadowBatch::memberChanged));
    }
    batch->join(this);
  }
  // Joining drops the item's own node and leaving brings it back, both in updatePaintNode.
  update();
}

void ZvHollowShadow::disconnectMoves() {
  for (const QMetaObject::Connection& move : std::as_const(moves_)) {
    disconnect(move);
  }
  moves_.clear();
}

void ZvHollowShadow::changeGeometry() {
  geometryChanged_ = true;
  update();
  if (batch_) {
    batch_->memberChanged();
  }
}

void ZvHollowShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // Patches are in the item's coordinates, so a mere move keeps them; a batch places them by
  // origin and must hear of it.
  if (newGeometry.size() != oldGeometry.size()) {
    changeGeometry();
  } else if (batch_) {
    batch_->memberChanged();
  }
}

void ZvHollowShadow::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    // Each window has its own cache, so a new window means another one, or none when the item
    // leaves its window.
    textures_ = value.window ? ShadowTextureCache::of(value.window) : nullptr;
    geometryChanged_ = true;
    updateMembership(value.window);
  } else if (change == ItemVisibleHasChanged || change == ItemParentHasChanged) {
    updateMembership(window());
  }
  QQuickItem::itemChange(change, value);
}

QSGNode* ZvHollowShadow::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  const QString id = pictureId();
  std::shared_ptr<QSGTexture> texture =
      !batch_ && textures_ && !id.isEmpty() && width() > 0 && height() > 0 ? textures_->texture(id)
                                                                           : nullptr;
  if (!texture) {
    // Returning null does not free the old node, so it is deleted here; deleting null does
    // nothing.
    delete node;
    return nullptr;
  }
  auto* hollow = static_cast<HollowShadowNode*>(node);
  if (!hollow) {
    hollow = new HollowShadowNode;
    geometryChanged_ = true;
  }
  if (hollow->texture() != texture.get()) {
    // This empties the local pointer, so the size below is read from the node's texture.
    hollow->setTexture(std::move(texture));
    geometryChanged_ = true;
  }
  if (geometryChanged_) {
    geometryChanged_ = false;
    hollow->setPatches(
        {{.origin = QPointF(0, 0), .patch = ninePatch(hollow->texture()->textureSize())}});
  }
  return hollow;
}

}  // namespace zelvo
