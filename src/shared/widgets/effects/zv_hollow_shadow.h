#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include "shared/widgets/effects/hollow_nine_patch.h"
#include "shared/widgets/effects/shadow_layout.h"

namespace zelvo {

class ShadowTextureCache;
class ZvShadowBatch;

// A blurred shadow's picture drawn as ZvShadow's nine-patch draws it (same picture, corners,
// placement and nearest filtering), but for the part an opaque shape in front of it hides:
// `opaqueShape` with corners of `opaqueRadius`, in the item's coordinates. Its pixels outside the
// shape are the nine-patch's, with about half of them fewer to blend; while an opacity above
// makes the shape see-through, it draws the whole picture. One geometry node per item; the
// picture's texture is shared by every shadow of the window with the same corners, blur and
// colour. Decorative. Drawn by the hardware scene graphs only: the software one draws no geometry
// nodes of their own. A `batched` shadow inside a ZvShadowBatch leaves its drawing to the batch
// while it shows.
class ZvHollowShadow : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // ZvShadow's layout: the picture's id and borders.
  Q_PROPERTY(zelvo::ZvShadowLayout layout READ layout WRITE setLayout NOTIFY layoutChanged)
  Q_PROPERTY(QRectF opaqueShape READ opaqueShape WRITE setOpaqueShape NOTIFY opaqueShapeChanged)
  Q_PROPERTY(qreal opaqueRadius READ opaqueRadius WRITE setOpaqueRadius NOTIFY opaqueRadiusChanged)
  // Whether the nearest ZvShadowBatch around the shadow may draw it: only while nothing between
  // them moves, scales or fades it.
  Q_PROPERTY(bool batched READ batched WRITE setBatched NOTIFY batchedChanged)

 public:
  explicit ZvHollowShadow(QQuickItem* parent = nullptr);
  ~ZvHollowShadow() override;

  ZvShadowLayout layout() const { return layout_; }
  void setLayout(const ZvShadowLayout& layout);
  QRectF opaqueShape() const { return opaqueShape_; }
  void setOpaqueShape(const QRectF& shape);
  qreal opaqueRadius() const { return opaqueRadius_; }
  void setOpaqueRadius(qreal radius);
  bool batched() const { return batched_; }
  void setBatched(bool batched);

  // The id of the picture the shadow draws; empty when it draws none.
  QString pictureId() const;
  // The part of the item its opaque shape covers whole; empty when it covers none.
  QRectF coveredPart() const;
  // The shadow's grid over its picture of `picture` pixels, in the item's coordinates, without
  // the part its shape covers nor the parts `alsoCovered` (by shapes drawn over it).
  HollowNinePatch ninePatch(const QSize& picture, QList<QRectF> alsoCovered = {}) const;
  // Draws itself again: its batch goes.
  void leaveBatch();

 Q_SIGNALS:
  void layoutChanged();
  void opaqueShapeChanged();
  void opaqueRadiusChanged();
  void batchedChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  // Whether the node must be laid out again at the next synchronisation.
  void changeGeometry();
  // Joins the batch around the shadow in `window` while it is batched and shows, else leaves it.
  void updateMembership(const QQuickWindow* window);
  void disconnectMoves();

  ZvShadowLayout layout_;
  QRectF opaqueShape_;
  qreal opaqueRadius_ = 0;
  bool batched_ = false;
  // The batch that draws the shadow, if any, and what tells it that an item between them moved.
  QPointer<ZvShadowBatch> batch_;
  QList<QMetaObject::Connection> moves_;
  QPointer<ShadowTextureCache> textures_;
  bool geometryChanged_ = true;
};

}  // namespace zelvo
