#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

// Where a text input stands when its text menu opens.
struct TextMenuContext {
  bool hasText = false;
  bool hasSelection = false;
  bool allSelected = false;
  // The text shows as dots: what is hidden is never cut or copied.
  bool textHidden = false;
  bool readOnly = false;
  // The clipboard holds text that the input would take.
  bool canPaste = false;
};

// Which entries of the text menu (Cut, Copy, Paste, Select all) act.
struct ZvTextMenuActions {
  Q_GADGET
  QML_VALUE_TYPE(zvTextMenuActions)
  Q_PROPERTY(bool cut MEMBER cut CONSTANT)
  Q_PROPERTY(bool copy MEMBER copy CONSTANT)
  Q_PROPERTY(bool paste MEMBER paste CONSTANT)
  Q_PROPERTY(bool selectAll MEMBER selectAll CONSTANT)

 public:
  bool cut = false;
  bool copy = false;
  bool paste = false;
  bool selectAll = false;

  friend bool operator==(const ZvTextMenuActions&, const ZvTextMenuActions&) = default;
};

ZvTextMenuActions textMenuActions(const TextMenuContext& context);

// The text menu's rules for QML: ZvTextMenuRules.actionsFor(input.text.length > 0, ...).
class ZvTextMenuRules : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvTextMenuRules)
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE zelvo::ZvTextMenuActions actionsFor(bool hasText, bool hasSelection, bool allSelected,
                                                  bool textHidden, bool readOnly,
                                                  bool canPaste) const {
    return textMenuActions({.hasText = hasText,
                            .hasSelection = hasSelection,
                            .allSelected = allSelected,
                            .textHidden = textHidden,
                            .readOnly = readOnly,
                            .canPaste = canPaste});
  }
};

}  // namespace zelvo
