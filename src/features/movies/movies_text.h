#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>

namespace zelvo {

// What the movie views read in QML that is not a film's own data.
class Movies : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // A ranked card's number: "01", "02", … "10".
  Q_INVOKABLE QString rank(int rank) const;
  // The first genre of a details' genre text, as cards show it.
  Q_INVOKABLE QString firstGenre(const QString& genre) const;
};

}  // namespace zelvo
