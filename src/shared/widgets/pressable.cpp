#include "shared/widgets/pressable.h"

#include <QAccessible>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QStyleHints>

#include "shared/widgets/widget_services.h"

namespace zelvo {
namespace {

bool isActivationKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
         key == Qt::Key_Select;
}

// Focus that the keyboard gave, or key navigation, shows; focus from a click or a window does not.
bool isKeyboardFocus(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

}  // namespace

ZvPressableBase::ZvPressableBase(QQuickItem* parent) : QQuickItem(parent) {}

ZvInteraction ZvPressableBase::interaction() const {
  return ZvInteraction{.pressed = acting_ && pressed_,
                       .hovered = acting_ && hovered_,
                       .focused = acting_ && focused_,
                       .enabled = acting_};
}

// receivers() counts the handlers there are now, QML ones included; isSignalConnected() may go on
// reporting a QML handler that has been removed.
bool ZvPressableBase::hasTap() const {
  return receivers(SIGNAL(tap())) > 0;
}

bool ZvPressableBase::hasLongPress() const {
  return receivers(SIGNAL(longPress())) > 0;
}

void ZvPressableBase::componentComplete() {
  QQuickItem::componentComplete();
  updateActing();
}

// Qt may tell of a connection while it holds its own lock, when no QObject function may be called:
// the handlers are counted again on the next turn of the event loop.
void ZvPressableBase::connectNotify(const QMetaMethod& signal) {
  QQuickItem::connectNotify(signal);
  if (isComponentComplete()) {
    QMetaObject::invokeMethod(this, &ZvPressableBase::updateActing, Qt::QueuedConnection);
  }
}

void ZvPressableBase::disconnectNotify(const QMetaMethod& signal) {
  QQuickItem::disconnectNotify(signal);
  if (isComponentComplete()) {
    QMetaObject::invokeMethod(this, &ZvPressableBase::updateActing, Qt::QueuedConnection);
  }
}

void ZvPressableBase::updateActing() {
  const bool acting = (hasTap() || hasLongPress()) && isEnabled();
  if (acting == acting_) {
    return;
  }
  acting_ = acting;
  setAcceptedMouseButtons(acting ? Qt::LeftButton : Qt::NoButton);
  setAcceptHoverEvents(acting);
  setActiveFocusOnTab(acting);
  if (acting) {
    setCursor(QCursor(Qt::PointingHandCursor));
  } else {
    unsetCursor();
    // A disabled item hears no hover leave: the pointer may be gone when it acts again.
    hovered_ = false;
    cancelPress();
  }
  // Assistive technology reads a control that does not act as disabled, and not focusable.
  QAccessible::State changed;
  changed.disabled = true;
  changed.focusable = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
  Q_EMIT interactionChanged();
}

void ZvPressableBase::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemEnabledHasChanged && isComponentComplete()) {
    updateActing();
  }
}

void ZvPressableBase::setState(bool& field, bool value) {
  if (field == value) {
    return;
  }
  field = value;
  Q_EMIT interactionChanged();
}

void ZvPressableBase::activate() {
  if (acting_ && hasTap()) {
    Q_EMIT tap();
  }
}

void ZvPressableBase::mousePressEvent(QMouseEvent* event) {
  if (!acting_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressPosition_ = event->position();
  longPressed_ = false;
  setState(pressed_, true);
  const WidgetServices* services = WidgetServices::of(qmlEngine(this));
  if (hasLongPress() && services) {
    hold_ = services->scheduler().singleShot(kLongPressDelay, [this] {
      longPressed_ = true;
      cancelPress();
      Q_EMIT longPress();
    });
  }
  event->accept();
}

void ZvPressableBase::mouseMoveEvent(QMouseEvent* event) {
  const QPointF moved = event->position() - pressPosition_;
  if (pressed_ && moved.manhattanLength() > QGuiApplication::styleHints()->startDragDistance()) {
    cancelPress();
  }
}

void ZvPressableBase::mouseReleaseEvent(QMouseEvent* event) {
  const bool tapped = pressed_ && !longPressed_ && contains(event->position());
  cancelPress();
  if (tapped && hasTap()) {
    Q_EMIT tap();
  }
}

void ZvPressableBase::mouseUngrabEvent() {
  cancelPress();
}

void ZvPressableBase::cancelPress() {
  hold_.cancel();
  setState(pressed_, false);
}

void ZvPressableBase::hoverEnterEvent(QHoverEvent*) {
  setState(hovered_, true);
}

void ZvPressableBase::hoverLeaveEvent(QHoverEvent*) {
  setState(hovered_, false);
}

void ZvPressableBase::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  setState(focused_, isKeyboardFocus(event->reason()));
}

void ZvPressableBase::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  setState(focused_, false);
}

void ZvPressableBase::keyPressEvent(QKeyEvent* event) {
  if (!acting_ || !hasTap() || !isActivationKey(event->key())) {
    event->ignore();
    return;
  }
  // A key on a control focused by a click turns the keyboard's focus highlight on.
  setState(focused_, true);
  Q_EMIT tap();
  event->accept();
}

}  // namespace zelvo
