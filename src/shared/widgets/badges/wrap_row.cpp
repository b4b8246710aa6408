#include "shared/widgets/badges/wrap_row.h"

#include "shared/widgets/badges/wrap_layout.h"

namespace zelvo {

ZvWrapRow::ZvWrapRow(QQuickItem* parent) : QQuickItem(parent) {}

void ZvWrapRow::setSpacing(qreal spacing) {
  if (spacing_ != spacing) {
    spacing_ = spacing;
    polish();
    Q_EMIT layoutChanged();
  }
}

void ZvWrapRow::setRunSpacing(qreal runSpacing) {
  if (runSpacing_ != runSpacing) {
    runSpacing_ = runSpacing;
    polish();
    Q_EMIT layoutChanged();
  }
}

void ZvWrapRow::setMirrored(bool mirrored) {
  if (mirrored_ != mirrored) {
    mirrored_ = mirrored;
    polish();
    Q_EMIT layoutChanged();
  }
}

void ZvWrapRow::setSeparated(bool separated) {
  if (separated_ != separated) {
    separated_ = separated;
    polish();
    Q_EMIT layoutChanged();
  }
}

void ZvWrapRow::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemChildAddedChange) {
    QQuickItem* child = value.item;
    connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    polish();
  } else if (change == ItemChildRemovedChange) {
    disconnect(value.item, nullptr, this, nullptr);
    polish();
  }
}

void ZvWrapRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width()) {
    polish();
  }
}

QList<QQuickItem*> ZvWrapRow::entries() const {
  QList<QQuickItem*> visible;
  for (QQuickItem* child : childItems()) {
    // A Repeater stands among the entries it makes without being one.
    if (child->isVisible() && !child->inherits("QQuickRepeater")) {
      visible.append(child);
    }
  }
  return visible;
}

void ZvWrapRow::updatePolish() {
  const QList<QQuickItem*> items = entries();
  QList<QSizeF> sizes;
  sizes.reserve(items.size());
  for (const QQuickItem* item : items) {
    sizes.append(item->size());
  }
  const WrapLayout layout =
      separated_ ? wrapSeparatedEntries(sizes, width(), spacing_, runSpacing_, mirrored_)
                 : wrapEntries(sizes, width(), spacing_, runSpacing_, mirrored_);
  for (qsizetype i = 0; i < items.size(); ++i) {
    items[i]->setPosition(layout.positions[i]);
    if (separated_) {
      items[i]->setOpacity(layout.shown[i] ? 1 : 0);
    }
  }
  setImplicitSize(layout.singleRunWidth, layout.height);
}

}  // namespace zelvo
