#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QString>
#include <utility>

namespace zelvo::testing {

// What assistive technology reads of an item: its role and its name.
inline std::pair<QAccessible::Role, QString> announced(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  if (accessible == nullptr) {
    return {QAccessible::NoRole, {}};
  }
  return {accessible->role(), accessible->text(QAccessible::Name)};
}

}  // namespace zelvo::testing
