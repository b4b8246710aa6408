#include "shared/widgets/pressable_accessible.h"

#include "shared/widgets/pressable.h"

namespace zelvo {
namespace {

QAccessibleInterface* pressableAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1StringView(ZvPressableBase::staticMetaObject.className())) {
    return nullptr;
  }
  auto* control = qobject_cast<ZvPressableBase*>(object);
  QObject* attached = readableAttachedOf(control);
  return attached == nullptr ? nullptr : new ZvPressableAccessible(control, attached);
}

}  // namespace

ZvPressableAccessible::ZvPressableAccessible(ZvPressableBase* control, QObject* attached)
    : ZvItemAccessible(control, attached) {}

ZvPressableBase* ZvPressableAccessible::control() const {
  return static_cast<ZvPressableBase*>(object());
}

QAccessible::State ZvPressableAccessible::state() const {
  QAccessible::State state = ZvItemAccessible::state();
  if (!control()->interaction().enabled) {
    state.disabled = true;
    state.focusable = false;
  }
  return state;
}

void* ZvPressableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return ZvItemAccessible::interface_cast(type);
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
