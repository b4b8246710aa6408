#include "shared/widgets/pressable_accessible.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>

#include "shared/widgets/pressable.h"

namespace zelvo {
namespace {

// The state flags of `Accessible` that a tappable control may set, and how each reads.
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

// The control's `Accessible` attached object: one of its own QObject children.
QObject* ownAttached(const ZvPressableBase* control) {
  const QObjectList& children = control->children();
  const auto found = std::ranges::find_if(
      children, [](const QObject* child) { return child->inherits("QQuickAccessibleAttached"); });
  return found == children.end() ? nullptr : *found;
}

bool isIgnored(const QObject* attached) {
  return attached->property("ignored").toBool();
}

QAccessibleInterface* pressableAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1StringView(ZvPressableBase::staticMetaObject.className())) {
    return nullptr;
  }
  auto* control = qobject_cast<ZvPressableBase*>(object);
  QObject* attached = control ? ownAttached(control) : nullptr;
  if (attached == nullptr || isIgnored(attached)) {
    return nullptr;
  }
  return new ZvPressableAccessible(control, attached);
}

}  // namespace

ZvPressableAccessible::ZvPressableAccessible(ZvPressableBase* control, QObject* attached)
    : QAccessibleObject(control), attached_(attached) {}

ZvPressableBase* ZvPressableAccessible::control() const {
  return static_cast<ZvPressableBase*>(object());
}

QObject* ZvPressableAccessible::attached() const {
  return attached_;
}

QObject* ZvPressableAccessible::attachedOf(QQuickItem* item) const {
  const QObject* own = attached();
  if (own == nullptr) {
    return nullptr;
  }
  return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, own->metaObject()),
                                     false);
}

bool ZvPressableAccessible::isAccessible(QQuickItem* item) const {
  const QObject* itemAttached = attachedOf(item);
  return itemAttached != nullptr && !isIgnored(itemAttached);
}

QList<QQuickItem*> ZvPressableAccessible::accessibleChildren(QQuickItem* item,
                                                             bool paintOrder) const {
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

QWindow* ZvPressableAccessible::window() const {
  return control()->window();
}

QAccessibleInterface* ZvPressableAccessible::parent() const {
  QQuickWindow* window = control()->window();
  QQuickItem* content = window ? window->contentItem() : nullptr;
  QQuickItem* parent = control()->parentItem();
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

QAccessibleInterface* ZvPressableAccessible::child(int index) const {
  const QList<QQuickItem*> children = accessibleChildren(control(), false);
  if (index < 0 || index >= children.size()) {
    return nullptr;
  }
  return QAccessible::queryAccessibleInterface(children.at(index));
}

int ZvPressableAccessible::childCount() const {
  return int(accessibleChildren(control(), false).size());
}

int ZvPressableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) {
    return -1;
  }
  return int(
      accessibleChildren(control(), false).indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QAccessibleInterface* ZvPressableAccessible::childAt(int x, int y) const {
  if (control()->clip() && !rect().contains(x, y)) {
    return nullptr;
  }
  const QList<QQuickItem*> children = accessibleChildren(control(), true);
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

QRect ZvPressableAccessible::rect() const {
  const QQuickItem* item = control();
  QQuickWindow* window = item->window();
  if (window == nullptr || !item->isVisible() || qFuzzyIsNull(item->opacity())) {
    return {};
  }
  QSize size(int(item->width()), int(item->height()));
  if (size.isEmpty()) {
    size = QSize(int(item->implicitWidth()), int(item->implicitHeight()));
  }
  return {window->mapToGlobal(item->mapToScene(QPointF()).toPoint()), size};
}

QAccessible::Role ZvPressableAccessible::role() const {
  const QObject* own = attached();
  const auto role = own ? QAccessible::Role(own->property("role").toInt()) : QAccessible::NoRole;
  return role == QAccessible::NoRole ? QAccessible::Client : role;
}

QString ZvPressableAccessible::text(QAccessible::Text kind) const {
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

QAccessible::State ZvPressableAccessible::state() const {
  QAccessible::State state;
  if (const QObject* own = attached()) {
    for (const StateFlag& flag : kStateFlags) {
      if (own->property(flag.property).toBool()) {
        flag.set(state);
      }
    }
  }
  const ZvPressableBase* item = control();
  const QQuickWindow* window = item->window();
  const QRect itemRect = rect();
  const QRect windowRect = window ? QRect(window->mapToGlobal(QPoint()), window->size()) : QRect();
  if (windowRect.isNull() || itemRect.isNull() || !window->isVisible() || !item->isVisible() ||
      qFuzzyIsNull(item->opacity())) {
    state.invisible = true;
  }
  if (!windowRect.intersects(itemRect)) {
    state.offscreen = true;
  }
  if (item->activeFocusOnTab()) {
    state.focusable = true;
  }
  if (item->hasActiveFocus()) {
    state.focused = true;
  }
  if (!item->interaction().enabled) {
    state.disabled = true;
    state.focusable = false;
  }
  return state;
}

void* ZvPressableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return QAccessibleObject::interface_cast(type);
}

// A tap is the one thing a pressable does: pressing it taps, and so does toggling one that can be
// checked.
QStringList ZvPressableAccessible::actionNames() const {
  const QAccessible::State current = state();
  if (current.disabled) {
    return {};
  }
  QStringList names{pressAction()};
  if (current.checkable) {
    names.append(toggleAction());
  }
  if (current.focusable) {
    names.append(setFocusAction());
  }
  return names;
}

void ZvPressableAccessible::doAction(const QString& name) {
  if (!actionNames().contains(name)) {
    return;
  }
  if (name == setFocusAction()) {
    control()->forceActiveFocus();
  } else {
    control()->activate();
  }
}

QStringList ZvPressableAccessible::keyBindingsForAction(const QString&) const {
  return {};
}

void installPressableAccessibility() {
  QAccessible::installFactory(&pressableAccessibleFactory);
}

}  // namespace zelvo
