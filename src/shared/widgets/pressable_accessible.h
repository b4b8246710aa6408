#pragma once

#include <QAccessibleObject>
#include <QList>
#include <QPointer>

class QQuickItem;

namespace zelvo {

class ZvPressableBase;

// What assistive technology reads of a pressable control. It reads as Qt Quick reads any item
// (the role, name, description and state flags that the control's `Accessible` properties give,
// its place in the tree, its rectangle) and adds what Qt Quick leaves out: a control that does not
// act (no handler, or switched off) reads as disabled, takes no focus and offers no action. One
// that acts offers press (and toggle where it can be checked), both of which tap it.
class ZvPressableAccessible : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  // `attached` is the control's `Accessible` attached object.
  ZvPressableAccessible(ZvPressableBase* control, QObject* attached);

  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString& name) const override;

 private:
  ZvPressableBase* control() const;
  QObject* attached() const;
  // The nearest items below `item` that assistive technology sees, in the order of its children
  // or in painting order (the topmost last).
  QList<QQuickItem*> accessibleChildren(QQuickItem* item, bool paintOrder) const;
  bool isAccessible(QQuickItem* item) const;
  // The item's `Accessible` attached object, or null when it has none.
  QObject* attachedOf(QQuickItem* item) const;

  QPointer<QObject> attached_;
};

// Makes assistive technology read every pressable control through ZvPressableAccessible. Called
// before the first control shows; calling it again changes nothing.
void installPressableAccessibility();

}  // namespace zelvo
