#pragma once

#include <QAccessibleObject>
#include <QList>
#include <QPointer>

class QQuickItem;

namespace zelvo {

// What assistive technology reads of a Qt Quick item, as Qt Quick reads any item: the role, name,
// description and state flags that its `Accessible` properties give, its place in the tree (the
// nearest items above and below it that assistive technology sees) and its rectangle. Controls
// that read otherwise in part derive from it.
class ZvItemAccessible : public QAccessibleObject {
 public:
  // `attached` is the item's `Accessible` attached object.
  ZvItemAccessible(QQuickItem* item, QObject* attached);

  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QRect rect() const override;
  // The role its `Accessible` gives, else `defaultRole()`.
  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

 protected:
  QQuickItem* item() const;
  QObject* attached() const;
  virtual QAccessible::Role defaultRole() const { return QAccessible::Client; }

 private:
  // The nearest items below `item` that assistive technology sees, in the order of its children
  // or in painting order (the topmost last).
  QList<QQuickItem*> accessibleChildren(QQuickItem* item, bool paintOrder) const;
  bool isAccessible(QQuickItem* item) const;
  // The item's `Accessible` attached object, or null when it has none.
  QObject* attachedOf(QQuickItem* item) const;

  QPointer<QObject> attached_;
};

// The item's own `Accessible` attached object, or null when it has none or that one is ignored:
// what an accessible-interface factory reads an item by.
QObject* readableAttachedOf(const QQuickItem* item);

}  // namespace zelvo
