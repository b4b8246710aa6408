#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringListModel>
#include <cstddef>

#include "support/http_test_server.h"

// What the benchmarks of long channel lists share: the channels' logos served from a loopback
// server, so that the pictures come over HTTP as a provider's would.

namespace zelvo::bench {

// How many different logo addresses the channels share.
constexpr int kLogoAddresses = 2'000;

// How a logo is drawn on its transparent 96-pixel square.
enum class LogoShape {
  disc,         // a circle 80 across
  roundedRect,  // an 80 × 56 box with rounded corners, as a wide logo
};

// The logos on the loopback server, at /logo/<n>.png, each in its own colour.
class LogoServer {
 public:
  explicit LogoServer(LogoShape shape);

  // The address of the logo of channel `index`; channels share the addresses in turn.
  QString address(std::size_t index) const;
  // How many requests the server has answered.
  qsizetype requests() const { return server_.requests().size(); }

 private:
  testing::HttpTestServer server_;
};

// What a long channel list is measured against: a plain ListView named "plainList" of the names
// in the context property "plainChannels", as text rows `rowHeight` high, placed by the QML
// property lines of `placement` (anchors, sizes) in the page, whose property "plainOpen" shows
// it. A child of a page's QML.
QByteArray plainChannelList(const QByteArray& placement, int rowHeight);

// The names of an account's channels for the plain list, read from the database file when it
// opens with the floor's statement on SQLite's C API, on the calling thread.
class PlainChannelNames {
 public:
  QStringListModel& model() { return names_; }
  // Reads the account's channels from `databaseFile`; the model then holds their names.
  void open(const QString& databaseFile, const QString& account);
  void close();

 private:
  QStringListModel names_;
};

}  // namespace zelvo::bench
