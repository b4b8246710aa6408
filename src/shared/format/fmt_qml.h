#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

namespace zelvo {

// The formatters for QML, as the singleton `Fmt`: `Fmt.range(start, stop)`,
// `Fmt.runtime(L10n.localeName, ms)`. Views pass the locale name, so a binding follows a change of
// language; "en" gives English and any other name Arabic. Durations are in milliseconds; the
// moment of `relative` is a date, or null or undefined for none.
class FmtQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Fmt)
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QString bytes(qint64 size) const;
  Q_INVOKABLE QString clock(const QDateTime& moment) const;
  Q_INVOKABLE QString range(const QDateTime& start, const QDateTime& end) const;
  Q_INVOKABLE QString count(qint64 number) const;
  Q_INVOKABLE QString date(const QString& localeName, const QDateTime& moment) const;
  Q_INVOKABLE QString relative(const QString& localeName, const QVariant& moment,
                               const QDateTime& now) const;
  Q_INVOKABLE QString runtime(const QString& localeName, qint64 milliseconds) const;
  Q_INVOKABLE QString left(const QString& localeName, qint64 milliseconds) const;
  Q_INVOKABLE QString position(qint64 milliseconds) const;
};

}  // namespace zelvo
