#pragma once

#include <QList>
#include <QObject>

#include "core/failure/failure.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// A kind of network connection the platform reports as active. None stands alone: it is the
// whole report when nothing is connected.
enum class ConnectionKind { Wifi, Ethernet, Mobile, Vpn, Bluetooth, Other, None };

using ConnectionKinds = QList<ConnectionKind>;

// True when the report holds any kind other than None; a report of only None, or an empty one,
// means offline.
bool isOnline(const ConnectionKinds& kinds);

// The platform's connectivity facility: a one-shot check of the active connection kinds, and
// notifications whenever they change. Lives on the UI thread.
class Connectivity : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The connection kinds active now. May fail with any exception.
  virtual QCoro::Task<ConnectionKinds> check() = 0;

 Q_SIGNALS:
  // Connectivity changed; `kinds` is the whole new report.
  void changed(const QList<zelvo::ConnectionKind>& kinds);
  // No further changes will be reported.
  void ended();
  // Reporting broke down; no further changes will be reported.
  void failed(const zelvo::ZelvoFailure& failure);
};

}  // namespace zelvo
