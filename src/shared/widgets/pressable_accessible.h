#pragma once

#include <QAccessibleActionInterface>

#include "shared/widgets/item_accessible.h"

namespace zelvo {

class ZvPressableBase;

// What assistive technology reads of a pressable control. It reads as Qt Quick reads any item
// (ZvItemAccessible) and adds what Qt Quick leaves out: a control that does not act (no handler,
// or switched off) reads as disabled, takes no focus and offers no action. One that acts offers
// press (and toggle where it can be checked), both of which tap it.
class ZvPressableAccessible : public ZvItemAccessible, public QAccessibleActionInterface {
 public:
  // `attached` is the control's `Accessible` attached object.
  ZvPressableAccessible(ZvPressableBase* control, QObject* attached);

  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString& name) const override;

 private:
  ZvPressableBase* control() const;
};

// Makes assistive technology read every pressable control through ZvPressableAccessible. Called
// before the first control shows; calling it again changes nothing.
void installPressableAccessibility();

}  // namespace zelvo
