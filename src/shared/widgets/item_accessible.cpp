#include "shared/widgets/item_accessible.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>

namespace zelvo {
namespace {

// The state flags of `Accessible` that an item may set, and how each reads.
struct StateFlag {
  const char* property;
  void (*set)(QAccessible::State&);
};

constexpr std::array kStateFlags{
    StateFlag{"checkable", [](QAccessible::State& state) { state.checkable = true; }},
    StateFlag{"checked", [](QAccessible::State& state) { state.checked = true; }},
    StateFlag{"checkStateMixed", [](QAccessible::State& state) { state.checkStateMixed = true; }},
    StateFlag{"defaultButton", [](QAccessible::State& state) { state.defaultButton = true; }},
    StateFlag{"focusable", [](QAccessible::State& state) { state.focusable = true; }},
    StateFlag{"pressed", [](QAccessible::State& state) { state.pressed = true; }},
    StateFlag{"selectable", [](QAccessible::State& state) { state.selectable = true; }},
    StateFlag{"selected", [](QAccessible::State& state) { state.selected = true; }},
};

bool isIgnored(const QObject* attached) {
  return attached->property("ignored").toBool();
}

}  // namespace

QObject* readableAttachedOf(const QQuickItem* item) {
  if (item == nullptr) {
    return nullptr;
  }
  // The attached object is one of the item's own QObject children.
  const QObjectList& children = item->children();
  const auto found = std::ranges::find_if(
      children, [](const QObject* child) { return child->inherits("QQuickAccessibleAttached"); });
  return found == children.end() || isIgnored(*found) ? nullptr : *found;
}

ZvItemAccessible::ZvItemAccessible(QQuickItem* item, QObject* attached)
    : QAccessibleObject(item), attached_(attached) {}

QQuickItem* ZvItemAccessible::item() const {
  return static_cast<QQuickItem*>(object());
}

QObject* ZvItemAccessible::attached() const {
  return attached_;
}

QObject* ZvItemAccessible::attachedOf(QQuickItem* item) const {
  const QObject* own = attached();
  if (own == nullptr) {
    return nullptr;
  }
  return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, own->metaObject()),
                                     false);
}

bool ZvItemAccessible::isAccessible(QQuickItem* item) const {
  const QObject* itemAttached = attachedOf(item);
  return itemAttached != nullptr && !isIgnored(itemAttached);
}

QList<QQuickItem*> ZvItemAccessible::accessibleChildren(QQuickItem* item, bool paintOrder) const {
  QList<QQuickItem*> found;
  QList<QQuickItem*> children = item->childItems();
  if (paintOrder) {
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
  }
  for (QQuickItem* child : children) {
    if (isAccessible(child)) {
      found.append(child);
    } else {
      found.append(accessibleChildren(child, paintOrder));
    }
  }
  return found;
}

QWindow* ZvItemAccessible::window() const {
  return item()->window();
}

QAccessibleInterface* ZvItemAccessible::parent() const {
  QQuickWindow* window = item()->window();
  QQuickItem* content = window ? window->contentItem() : nullptr;
  QQuickItem* parent = item()->parentItem();
  while (parent != nullptr && parent != content && !isAccessible(parent)) {
    parent = parent->parentItem();
  }
  if (parent == nullptr) {
    return nullptr;
  }
  // The window's content item is not in the tree: the window stands for it.
  return parent == content ? QAccessible::queryAccessibleInterface(window)
                           : QAccessible::queryAccessibleInterface(parent);
}

QAccessibleInterface* ZvItemAccessible::child(int index) const {
  const QList<QQuickItem*> children = accessibleChildren(item(), false);
  if (index < 0 || index >= children.size()) {
    return nullptr;
  }
  return QAccessible::queryAccessibleInterface(children.at(index));
}

int ZvItemAccessible::childCount() const {
  return int(accessibleChildren(item(), false).size());
}

int ZvItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) {
    return -1;
  }
  return int(accessibleChildren(item(), false).indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QAccessibleInterface* ZvItemAccessible::childAt(int x, int y) const {
  if (item()->clip() && !rect().contains(x, y)) {
    return nullptr;
  }
  const QList<QQuickItem*> children = accessibleChildren(item(), true);
  // The topmost first.
  for (auto child = children.crbegin(); child != children.crend(); ++child) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(*child);
    if (accessible == nullptr) {
      continue;
    }
    if (QAccessibleInterface* inner = accessible->childAt(x, y)) {
      return inner;
    }
    if (!accessible->state().invisible && accessible->rect().contains(x, y)) {
      return accessible;
    }
  }
  return nullptr;
}

QRect ZvItemAccessible::rect() const {
  const QQuickItem* shown = item();
  QQuickWindow* window = shown->window();
  if (window == nullptr || !shown->isVisible() || qFuzzyIsNull(shown->opacity())) {
    return {};
  }
  QSize size(int(shown->width()), int(shown->height()));
  if (size.isEmpty()) {
    size = QSize(int(shown->implicitWidth()), int(shown->implicitHeight()));
  }
  return {window->mapToGlobal(shown->mapToScene(QPointF()).toPoint()), size};
}

QAccessible::Role ZvItemAccessible::role() const {
  const QObject* own = attached();
  const auto role = own ? QAccessible::Role(own->property("role").toInt()) : QAccessible::NoRole;
  return role == QAccessible::NoRole ? defaultRole() : role;
}

QString ZvItemAccessible::text(QAccessible::Text kind) const {
  const QObject* own = attached();
  if (own == nullptr) {
    return {};
  }
  switch (kind) {
    case QAccessible::Name:
      return own->property("name").toString();
    case QAccessible::Description:
      return own->property("description").toString();
    default:
      return {};
  }
}

QAccessible::State ZvItemAccessible::state() const {
  QAccessible::State state;
  if (const QObject* own = attached()) {
    for (const StateFlag& flag : kStateFlags) {
      if (own->property(flag.property).toBool()) {
        flag.set(state);
      }
    }
  }
  const QQuickItem* shown = item();
  const QQuickWindow* window = shown->window();
  const QRect itemRect = rect();
  const QRect windowRect = window ? QRect(window->mapToGlobal(QPoint()), window->size()) : QRect();
  if (windowRect.isNull() || itemRect.isNull() || !window->isVisible() || !shown->isVisible() ||
      qFuzzyIsNull(shown->opacity())) {
    state.invisible = true;
  }
  if (!windowRect.intersects(itemRect)) {
    state.offscreen = true;
  }
  if (shown->activeFocusOnTab()) {
    state.focusable = true;
  }
  if (shown->hasActiveFocus()) {
    state.focused = true;
  }
  return state;
}

}  // namespace zelvo
