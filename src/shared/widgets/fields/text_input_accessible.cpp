#include "shared/widgets/fields/text_input_accessible.h"

#include <QQuickItem>

namespace zelvo {
namespace {

// The C++ type of QML's TextInput, which its own types derive from.
constexpr QLatin1StringView kTextInputClass("QQuickTextInput");

QAccessibleInterface* textInputAccessibleFactory(const QString& className, QObject* object) {
  if (className != kTextInputClass) {
    return nullptr;
  }
  auto* input = qobject_cast<QQuickItem*>(object);
  QObject* attached = readableAttachedOf(input);
  return attached == nullptr ? nullptr : new ZvTextInputAccessible(input, attached);
}

}  // namespace

ZvTextInputAccessible::ZvTextInputAccessible(QQuickItem* input, QObject* attached)
    : ZvItemAccessible(input, attached) {}

QString ZvTextInputAccessible::shownText() const {
  return item()->property("displayText").toString();
}

bool ZvTextInputAccessible::readOnly() const {
  return item()->property("readOnly").toBool();
}

QString ZvTextInputAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) {
    return shownText();
  }
  return ZvItemAccessible::text(kind);
}

void ZvTextInputAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value && !readOnly()) {
    item()->setProperty("text", text);
  }
}

QAccessible::State ZvTextInputAccessible::state() const {
  QAccessible::State state = ZvItemAccessible::state();
  state.focusable = true;
  state.readOnly = readOnly();
  // TextInput.Normal is 0; the other echo modes hide the text.
  state.passwordEdit = item()->property("echoMode").toInt() != 0;
  return state;
}

void* ZvTextInputAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::ActionInterface) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return ZvItemAccessible::interface_cast(type);
}

void ZvTextInputAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const bool first = selectionIndex == 0;
  *startOffset = first ? item()->property("selectionStart").toInt() : 0;
  *endOffset = first ? item()->property("selectionEnd").toInt() : 0;
}

int ZvTextInputAccessible::selectionCount() const {
  return item()->property("selectionStart") != item()->property("selectionEnd") ? 1 : 0;
}

void ZvTextInputAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void ZvTextInputAccessible::removeSelection(int /*selectionIndex*/) {}

void ZvTextInputAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/,
                                         int /*endOffset*/) {}

int ZvTextInputAccessible::cursorPosition() const {
  return item()->property("cursorPosition").toInt();
}

void ZvTextInputAccessible::setCursorPosition(int position) {
  item()->setProperty("cursorPosition", position);
}

QString ZvTextInputAccessible::text(int startOffset, int endOffset) const {
  return shownText().mid(startOffset, endOffset - startOffset);
}

int ZvTextInputAccessible::characterCount() const {
  return int(shownText().size());
}

QRect ZvTextInputAccessible::characterRect(int /*offset*/) const {
  return {};
}

int ZvTextInputAccessible::offsetAtPoint(const QPoint& /*point*/) const {
  return -1;
}

void ZvTextInputAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString ZvTextInputAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  return {};
}

QStringList ZvTextInputAccessible::actionNames() const {
  return {setFocusAction()};
}

void ZvTextInputAccessible::doAction(const QString& name) {
  if (name == setFocusAction()) {
    item()->forceActiveFocus();
  }
}

QStringList ZvTextInputAccessible::keyBindingsForAction(const QString& /*name*/) const {
  return {};
}

void installTextInputAccessibility() {
  QAccessible::installFactory(&textInputAccessibleFactory);
}

}  // namespace zelvo
