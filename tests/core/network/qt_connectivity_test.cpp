/*
 * Checks, row by row through a table, how a reachability and a transport medium reported by Qt
 * combine into a single kind of connection.
 */
#include "core/network/qt_connectivity.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using Kind = ConnectionKind;
using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

TEST(QtConnectivity, ReachabilityAndMediumMapToOneKind) {
  struct Case {
    Reachability reachability;
    Medium medium;
    Kind kind;
  };
  // Reachability decides first: Disconnected gives None even on WiFi, and Unknown gives Other even
  // on Ethernet. With Online, Site or Local the medium decides, and an unknown medium gives Other.
  const Case cases[] = {
      {Reachability::Disconnected, Medium::WiFi, Kind::None},
      {Reachability::Unknown, Medium::Unknown, Kind::Other},
      {Reachability::Unknown, Medium::Ethernet, Kind::Other},
      {Reachability::Online, Medium::Ethernet, Kind::Ethernet},
      {Reachability::Online, Medium::WiFi, Kind::Wifi},
      {Reachability::Site, Medium::Cellular, Kind::Mobile},
      {Reachability::Local, Medium::Bluetooth, Kind::Bluetooth},
      {Reachability::Online, Medium::Unknown, Kind::Other},
  };
  for (const Case& c : cases) {
    // Cast to numbers so that a failure names the row by its two inputs.
    SCOPED_TRACE(::testing::Message() << "reachability " << static_cast<int>(c.reachability)
                                      << ", medium " << static_cast<int>(c.medium));
    EXPECT_EQ(connectionKindsFor(c.reachability, c.medium), ConnectionKinds{c.kind});
  }
}

}  // namespace
}  // namespace zelvo
