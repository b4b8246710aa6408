#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QObject>

namespace zelvo {

// The guide's days for QML, as the singleton `GuideDays`: `GuideDays.dayAfter(now, k)` is the
// local midnight k calendar dates after the date of `now` (the day chips, the day strip and the
// date sheet), `GuideDays.midnight(t)` the local midnight of t's date.
class GuideDaysQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(GuideDays)
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QDateTime midnight(const QDateTime& moment) const;
  Q_INVOKABLE QDateTime dayAfter(const QDateTime& moment, int days) const;
};

}  // namespace zelvo
