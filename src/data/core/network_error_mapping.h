#pragma once

#include <QAbstractSocket>
#include <QUrl>
#include <optional>

#include "core/failure/transport_error.h"

namespace zelvo {

// What is known about an HTTP request that did not succeed.
struct FailedRequest {
  QUrl url;                   // the address the caller asked for
  std::optional<int> status;  // the status of the last response, when one arrived
  QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
  // Qt reports an unreachable network only as a network error whose text says so.
  bool networkUnreachable = false;
};

// Turns a request whose connection failed into the neutral transport error. The HTTP status is
// read before the socket's error, so a 404 is a bad response whatever happened next. Qt's own
// error texts are never used: the texts here are fixed.
TransportError toTransportError(const FailedRequest& failed);

}  // namespace zelvo
