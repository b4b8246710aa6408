#pragma once

#include <QNetworkInformation>
#include <QPointer>

#include "core/network/connectivity.h"

namespace zelvo {

// Connectivity as Qt's network-information backend sees it (NetworkManager or GLib on Linux).
// Qt reports one reachability and at most one transport medium, so a report holds one kind:
//
//   reachability Disconnected               -> None
//   reachability Unknown                    -> Other (the backend cannot tell; not offline)
//   reachability Local, Site or Online      -> the transport medium:
//     Ethernet -> Ethernet, WiFi -> Wifi, Cellular -> Mobile, Bluetooth -> Bluetooth,
//     Unknown  -> Other (also what a VPN or a backend without medium support gives)
//
// Qt never names a VPN, so Vpn is never reported.
ConnectionKinds connectionKindsFor(QNetworkInformation::Reachability reachability,
                                   QNetworkInformation::TransportMedium medium);

// Each check loads a backend with reachability support if none is loaded yet, and fails when
// none can be loaded; from the first check that finds a backend on, its changes are reported.
// The changes end when Qt destroys the backend at shutdown.
class QtConnectivity final : public Connectivity {
  Q_OBJECT

 public:
  using Connectivity::Connectivity;

  QCoro::Task<ConnectionKinds> check() override;

 private:
  QNetworkInformation* backend();
  void reportChange();

  QPointer<QNetworkInformation> watched_;
};

}  // namespace zelvo
