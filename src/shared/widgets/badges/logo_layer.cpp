#include "shared/widgets/badges/logo_layer.h"

#include <QPainter>
#include <QQuickWindow>

#include "shared/widgets/badges/logo_picture.h"

namespace zelvo {

ZvLogoLayer::ZvLogoLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  polish();
}

void ZvLogoLayer::setPart(Part part) {
  if (part_ != part) {
    part_ = part;
    polish();
  }
}

void ZvLogoLayer::setMarkSize(qreal markSize) {
  if (markSize_ != markSize) {
    markSize_ = markSize;
    polish();
  }
}

void ZvLogoLayer::setGlow(bool glow) {
  if (glow_ != glow) {
    glow_ = glow;
    polish();
  }
}

void ZvLogoLayer::paint(QPainter* painter) {
  painter->drawImage(QRectF(QPointF(0, 0), picture_.deviceIndependentSize()), picture_);
}

void ZvLogoLayer::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickPaintedItem::itemChange(change, value);
  if ((change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) && window() &&
      window()->effectiveDevicePixelRatio() != devicePixelRatio_) {
    devicePixelRatio_ = window()->effectiveDevicePixelRatio();
    polish();
  }
}

void ZvLogoLayer::updatePolish() {
  const LogoPart part = part_ == Body          ? LogoPart::body
                        : part_ == OrbitingDot ? LogoPart::orbitingDot
                                               : LogoPart::restingDot;
  LogoPicture picture = paintLogoPart(part, qMax<qreal>(markSize_, 0), glow_, devicePixelRatio_);
  picture_ = std::move(picture.image);
  anchor_ = picture.anchor;
  ++paintCount_;
  setImplicitSize(picture_.deviceIndependentSize().width(),
                  picture_.deviceIndependentSize().height());
  update();
  Q_EMIT pictureChanged();
  Q_EMIT paintCountChanged();
}

}  // namespace zelvo
