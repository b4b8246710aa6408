#pragma once

#include <QNetworkReply>
#include <QUrl>
#include <optional>

#include "data/core/transport_error.h"

namespace zelvo {

// What is known about an HTTP request that did not succeed.
struct FailedRequest {
  QUrl url;                   // the address the caller asked for
  std::optional<int> status;  // the status of the last response, when one arrived
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  // Qt reports an unreachable network only as an unknown network error whose text says so.
  bool networkUnreachable = false;
};

// Turns a failed request into the neutral transport error. The HTTP status is read before Qt's
// error code, so a 404 is a bad response rather than a content error. Qt's own error texts hold
// the whole address and are never used: the texts here are fixed.
TransportError toTransportError(const FailedRequest& failed);

}  // namespace zelvo
