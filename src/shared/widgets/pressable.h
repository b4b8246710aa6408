#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointF>
#include <QQuickItem>
#include <chrono>

#include "core/time/scheduler.h"
#include "shared/widgets/interaction.h"

namespace zelvo {

// The one interaction base of the tappable Zv controls, behind ZvPressable.qml: it turns pointer
// presses, hover and keyboard focus into a ZvInteraction and calls the control's handlers.
//
// It acts when it has a handler (an onTap, an onLongPress or both) and is enabled: a control
// switched off with `enabled: false` (its own or an ancestor's) shows as one without a handler.
// A pointer press, held still and released over it, taps; one held for 500 ms of the scheduler's
// time long-presses instead (and then no longer counts as pressed). Return, Enter, Space and Select
// tap while it has active focus, key repeats included; they never set pressed, and do nothing where
// there is no onTap. Focus shows only when it came from the keyboard (Tab, Backtab or key
// navigation), not from a click. While it does not act it takes no pointer, hover or Tab focus,
// its interaction is all false and assistive technology reads it as disabled
// (ZvPressableAccessible).
class ZvPressableBase : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zelvo::ZvInteraction interaction READ interaction NOTIFY interactionChanged)

 public:
  static constexpr std::chrono::milliseconds kLongPressDelay{500};

  explicit ZvPressableBase(QQuickItem* parent = nullptr);

  ZvInteraction interaction() const;

  // Taps as Return does: for assistive technology's press action.
  Q_INVOKABLE void activate();

  void componentComplete() override;

 Q_SIGNALS:
  void tap();
  void longPress();
  void interactionChanged();

 protected:
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  bool hasTap() const;
  bool hasLongPress() const;
  // Follows whether a handler is connected and the item is enabled: takes pointer, hover and Tab
  // focus only then.
  void updateActing();
  // Ends a press without a tap: the pointer went away, or a long press took it.
  void cancelPress();
  void setState(bool& field, bool value);

  bool acting_ = false;
  bool pressed_ = false;
  bool hovered_ = false;
  bool focused_ = false;
  bool longPressed_ = false;
  QPointF pressPosition_;
  TimerHandle hold_;
};

}  // namespace zelvo
