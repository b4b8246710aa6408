#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>

#include "shared/widgets/item_accessible.h"

namespace zelvo {

// What assistive technology reads of a text input (a TextInput item): the text it shows, never
// the text it holds. A password reads as the "•" it shows, and as password text, while it is
// hidden; otherwise the text reads as it stands. The rest reads as Qt Quick reads an input: by its
// `Accessible` properties (an editable text unless they name another role), the cursor and the
// selection, and an action that gives it the keyboard's focus.
class ZvTextInputAccessible : public ZvItemAccessible,
                              public QAccessibleTextInterface,
                              public QAccessibleActionInterface {
 public:
  // `attached` is the input's `Accessible` attached object.
  ZvTextInputAccessible(QQuickItem* input, QObject* attached);

  QString text(QAccessible::Text kind) const override;
  // Assistive technology may type into an input that takes text.
  void setText(QAccessible::Text kind, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString& name) const override;

 protected:
  QAccessible::Role defaultRole() const override { return QAccessible::EditableText; }

 private:
  // What the input shows: its text, or a "•" for each character while the text is hidden.
  QString shownText() const;
  bool readOnly() const;
};

// Makes assistive technology read every text input through ZvTextInputAccessible. Called before
// the first input shows; calling it again changes nothing.
void installTextInputAccessibility();

}  // namespace zelvo
