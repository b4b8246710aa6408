#pragma once

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <utility>

namespace zelvo::testing {

// The interface through which assistive technology reads an item.
inline QAccessibleInterface* accessibleInterface(QQuickItem* item) {
  return QAccessible::queryAccessibleInterface(item);
}

// What assistive technology reads of an item: its role and its name.
inline std::pair<QAccessible::Role, QString> announced(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  if (accessible == nullptr) {
    return {QAccessible::NoRole, {}};
  }
  return {accessible->role(), accessible->text(QAccessible::Name)};
}

// Every text assistive technology reads of an item: its name, description and value, and the whole
// text of its text interface when it has one.
inline QStringList accessibleTexts(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  if (accessible == nullptr) {
    return {};
  }
  QStringList texts{accessible->text(QAccessible::Name), accessible->text(QAccessible::Description),
                    accessible->text(QAccessible::Value)};
  if (QAccessibleTextInterface* text = accessible->textInterface()) {
    texts.append(text->text(0, text->characterCount()));
  }
  return texts;
}

}  // namespace zelvo::testing
