#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>

namespace zelvo {

// One destination of the bottom bar or the rail: its icon (a ZvIcons value) and its label, already
// in the interface language. QML makes one with ZvNav.item(ZvIcons.home, L10n.home).
struct ZvNavItem {
  Q_GADGET
  QML_VALUE_TYPE(zvNavItem)
  Q_PROPERTY(int icon MEMBER icon CONSTANT)
  Q_PROPERTY(QString label MEMBER label CONSTANT)

 public:
  int icon = 0;
  QString label;

  friend bool operator==(const ZvNavItem&, const ZvNavItem&) = default;
};

}  // namespace zelvo
