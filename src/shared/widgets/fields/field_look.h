#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>

namespace zelvo {

namespace field_status {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvFieldStatus)

// What a text field says of its content: nothing yet, checked and good, or wrong.
enum class ZvFieldStatus { None, Valid, Error };
Q_ENUM_NS(ZvFieldStatus)
}  // namespace field_status

using field_status::ZvFieldStatus;

// The outline of a field's box: a 1-pixel border and a glow 4 pixels wide around it (transparent
// for none).
struct FieldOutline {
  QColor border;
  QColor glow;

  friend bool operator==(const FieldOutline&, const FieldOutline&) = default;
};

// A text field's outline. An error stays red while the field is focused; a good value shows green
// only while it is not, as focus turns the border to the accent.
FieldOutline textFieldOutline(ZvFieldStatus status, bool focused);

// A search field's outline: the accent with its glow while it is active (focused and writable).
FieldOutline searchFieldOutline(bool active);

// The input-method hints of a text field: a password field is sensitive and never predicted; a
// left-to-right field (addresses, user names) is not predicted either.
Qt::InputMethodHints textFieldInputHints(bool obscure, bool leftToRight);

// The field looks for QML: ZvFieldLook.textFieldOutline(ZvFieldStatus.Error, input.activeFocus).
class ZvFieldLook : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvFieldLook)
  QML_SINGLETON

 public:
  using QObject::QObject;

  // `status` is a ZvFieldStatus.
  Q_INVOKABLE QColor textFieldBorder(int status, bool focused) const {
    return textFieldOutline(static_cast<ZvFieldStatus>(status), focused).border;
  }
  Q_INVOKABLE QColor textFieldGlow(int status, bool focused) const {
    return textFieldOutline(static_cast<ZvFieldStatus>(status), focused).glow;
  }
  Q_INVOKABLE QColor searchFieldBorder(bool active) const {
    return searchFieldOutline(active).border;
  }
  Q_INVOKABLE QColor searchFieldGlow(bool active) const { return searchFieldOutline(active).glow; }
  Q_INVOKABLE int inputHints(bool obscure, bool leftToRight) const {
    return textFieldInputHints(obscure, leftToRight).toInt();
  }
};

}  // namespace zelvo
