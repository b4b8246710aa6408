/*
 * Maps the state of Qt's network-information backend to a one-kind report, on request and on
 * change. A check obtains the backend and, the first time, connects its signals; each later signal
 * builds a fresh report from the backend's current state. No change is emitted until a check has
 * found a backend.
 */
#include "core/network/qt_connectivity.h"

#include <stdexcept>

namespace zelvo {

ConnectionKinds connectionKindsFor(QNetworkInformation::Reachability reachability,
                                   QNetworkInformation::TransportMedium medium) {
  using Reachability = QNetworkInformation::Reachability;
  using Medium = QNetworkInformation::TransportMedium;
  // Reachability decides first: Disconnected with a WiFi medium still gives None, while Site with
  // WiFi goes on to the medium and gives Wifi.
  switch (reachability) {
    case Reachability::Disconnected:
      return {ConnectionKind::None};
    case Reachability::Unknown:
      return {ConnectionKind::Other};
    case Reachability::Local:
    case Reachability::Site:
    case Reachability::Online:
      break;
  }
  switch (medium) {
    case Medium::Ethernet:
      return {ConnectionKind::Ethernet};
    case Medium::WiFi:
      return {ConnectionKind::Wifi};
    case Medium::Cellular:
      return {ConnectionKind::Mobile};
    case Medium::Bluetooth:
      return {ConnectionKind::Bluetooth};
    case Medium::Unknown:
      break;
  }
  return {ConnectionKind::Other};
}

QCoro::Task<ConnectionKinds> QtConnectivity::check() {
  QNetworkInformation* information = backend();
  if (information == nullptr) {
    // Thrown inside the coroutine, so it surfaces where the task is awaited; OnlineFlag then
    // counts as online.
    throw std::runtime_error("no network information backend could be loaded");
  }
  co_return connectionKindsFor(information->reachability(), information->transportMedium());
}

QNetworkInformation* QtConnectivity::backend() {
  if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
    return nullptr;
  }
  QNetworkInformation* information = QNetworkInformation::instance();
  // Later checks find the same instance and skip this, so repeated checks do not multiply the
  // reports of one change.
  if (information != nullptr && watched_ != information) {
    watched_ = information;
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            &QtConnectivity::reportChange);
    connect(information, &QNetworkInformation::transportMediumChanged, this,
            &QtConnectivity::reportChange);
    connect(information, &QObject::destroyed, this, &Connectivity::ended);
  }
  return information;
}

void QtConnectivity::reportChange() {
  // The QPointer turns null once Qt has destroyed the backend.
  if (watched_ != nullptr) {
    Q_EMIT changed(connectionKindsFor(watched_->reachability(), watched_->transportMedium()));
  }
}

}  // namespace zelvo
