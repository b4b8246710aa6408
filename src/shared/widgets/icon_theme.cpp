#include "shared/widgets/icon_theme.h"

#include <QtQml/qqml.h>

#include <QQuickItem>

#include "shared/design/design_tokens.h"

namespace zelvo {

ZvIconTheme::ZvIconTheme(QObject* owner)
    : QObject(owner), owner_(qobject_cast<QQuickItem*>(owner)) {
  if (owner_) {
    connect(owner_, &QQuickItem::parentChanged, this, &ZvIconTheme::inherit);
  }
  inherit();
}

ZvIconTheme* ZvIconTheme::qmlAttachedProperties(QObject* owner) {
  return new ZvIconTheme(owner);
}

void ZvIconTheme::inherit() {
  ZvIconTheme* nearest = nullptr;
  for (QQuickItem* item = owner_ ? owner_->parentItem() : nullptr; item && !nearest;
       item = item->parentItem()) {
    nearest = qobject_cast<ZvIconTheme*>(qmlAttachedPropertiesObject<ZvIconTheme>(item, false));
  }
  if (nearest == inherited_) {
    return;
  }
  disconnect(inheritedChanged_);
  inherited_ = nearest;
  if (inherited_) {
    inheritedChanged_ = connect(inherited_, &ZvIconTheme::changed, this, &ZvIconTheme::changed);
  }
  Q_EMIT changed();
}

template <typename T>
void ZvIconTheme::set(std::optional<T>& field, std::optional<T> value) {
  if (field == value) {
    return;
  }
  field = std::move(value);
  Q_EMIT changed();
}

qreal ZvIconTheme::size() const {
  return size_.value_or(inherited_ ? inherited_->size() : tokens::iconSize);
}

void ZvIconTheme::setSize(qreal size) {
  set(size_, std::optional(size));
}

void ZvIconTheme::resetSize() {
  set(size_, std::optional<qreal>());
}

QColor ZvIconTheme::color() const {
  return color_.value_or(inherited_ ? inherited_->color() : QColor::fromRgba(tokens::iconColor));
}

void ZvIconTheme::setColor(const QColor& color) {
  set(color_, std::optional(color));
}

void ZvIconTheme::resetColor() {
  set(color_, std::optional<QColor>());
}

qreal ZvIconTheme::opacity() const {
  return opacity_.value_or(inherited_ ? inherited_->opacity() : 1.0);
}

void ZvIconTheme::setOpacity(qreal opacity) {
  set(opacity_, std::optional(opacity));
}

void ZvIconTheme::resetOpacity() {
  set(opacity_, std::optional<qreal>());
}

}  // namespace zelvo
