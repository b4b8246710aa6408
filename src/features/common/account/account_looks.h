#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>

#include "shared/design/text_style.h"

namespace zelvo {

// The initials on an avatar of side `size`: white, 0.36 × size, line height 1, in the Latin
// headlineSmall style with "Readex Pro" as the fallback, so Arabic initials render too.
ZvTextStyle avatarInitialsStyle(qreal size);
// The initials on a profile tile's square: white, 30, letter spacing −0.9, in the Latin
// headlineSmall style with the same fallback.
ZvTextStyle tileInitialsStyle();
// The kind badge on a profile tile: 9.5 extra bold white Manrope, letter spacing 0.57 where the
// type set upper-cases overlines (Latin), else 0.
ZvTextStyle kindBadgeStyle(bool upperCaseOverlines);

// The account looks for QML: AccountLooks.startOf(id), AccountLooks.tileInitials, …
class AccountLooks : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(zelvo::ZvTextStyle tileInitials READ tileInitials CONSTANT)

 public:
  explicit AccountLooks(QObject* parent = nullptr) : QObject(parent) {}

  ZvTextStyle tileInitials() const { return tileInitialsStyle(); }

  // The colours of accountGradient(id).
  Q_INVOKABLE QColor startOf(const QString& id) const;
  Q_INVOKABLE QColor endOf(const QString& id) const;
  Q_INVOKABLE zelvo::ZvTextStyle avatarInitials(qreal size) const {
    return avatarInitialsStyle(size);
  }
  Q_INVOKABLE zelvo::ZvTextStyle kindBadge(bool upperCaseOverlines) const {
    return kindBadgeStyle(upperCaseOverlines);
  }
};

}  // namespace zelvo
