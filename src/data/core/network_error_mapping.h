#pragma once

#include <QUrl>
#include <optional>

#include "core/failure/transport_error.h"

namespace zelvo {

// Why a request's connection failed, as far as the failure kinds tell it apart.
enum class ConnectionFault {
  HostNotFound,
  Refused,
  NetworkUnreachable,
  NetworkError,
  TimedOut,
  TlsHandshake,
  UntrustedCertificate,
  ClosedEarly,
  Malformed,
  UnreadableHead,
  Unknown,
};

// What is known about an HTTP request that did not succeed.
struct FailedRequest {
  QUrl url;                   // the address the caller asked for
  std::optional<int> status;  // the status of the last response, when one arrived
  ConnectionFault fault = ConnectionFault::Unknown;
};

// Turns a request whose connection failed into the neutral transport error. The HTTP status is
// read before the fault, so a 404 is a bad response whatever happened next. The transport's own
// error texts are never used: the texts here are fixed.
TransportError toTransportError(const FailedRequest& failed);

// The fault behind one of libcurl's result codes; `osError` is the system's error number of the
// last connection attempt (CURLINFO_OS_ERRNO).
ConnectionFault connectionFaultOf(int curlCode, long osError);

}  // namespace zelvo
