#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

class QQuickItem;

namespace zelvo {

// Tells assistive technology that an item has just appeared with news for the user, as an alert
// on the item (Qt Quick has no live regions): ZvAccessibleAlert.raise(card). The platform passes
// the alert on only while assistive technology listens; `raised` follows every alert regardless.
class ZvAccessibleAlert : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE void raise(QQuickItem* item);

 Q_SIGNALS:
  void raised(QQuickItem* item);
};

}  // namespace zelvo
