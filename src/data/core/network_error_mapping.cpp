#include "data/core/network_error_mapping.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Linux error numbers, which the failure conversion tests first.
constexpr int kConnectionRefused = 111;   // ECONNREFUSED
constexpr int kNetworkUnreachable = 101;  // ENETUNREACH

std::exception_ptr socketError(const QString& text, std::optional<OsError> os, const QUrl& url) {
  return std::make_exception_ptr(SocketError(text, std::move(os), url.host()));
}

}  // namespace

TransportError toTransportError(const FailedRequest& failed) {
  const QUrl& url = failed.url;
  if (failed.status && (*failed.status < 200 || *failed.status > 299)) {
    return TransportError(TransportErrorKind::BadResponse, url, failed.status);
  }
  const auto connectionError = [&](std::exception_ptr underlying) {
    return TransportError(TransportErrorKind::ConnectionError, url, failed.status,
                          std::move(underlying));
  };
  const auto protocolError = [&](const QString& message) {
    return TransportError(TransportErrorKind::Unknown, url, failed.status,
                          std::make_exception_ptr(HttpProtocolError(message)));
  };
  switch (failed.error) {
    case QAbstractSocket::HostNotFoundError:
      return connectionError(socketError(u"Failed host lookup"_s, std::nullopt, url));
    case QAbstractSocket::ConnectionRefusedError:
      return connectionError(socketError(
          u"Connection refused"_s, OsError{kConnectionRefused, u"Connection refused"_s}, url));
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
      return connectionError(
          failed.networkUnreachable
              ? socketError(u"Network is unreachable"_s,
                            OsError{kNetworkUnreachable, u"Network is unreachable"_s}, url)
              : socketError(u"Network error"_s, std::nullopt, url));
    case QAbstractSocket::SocketTimeoutError:
      return TransportError(TransportErrorKind::ConnectTimeout, url, failed.status);
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
      return TransportError(TransportErrorKind::BadCertificate, url, failed.status,
                            std::make_exception_ptr(TlsError(u"TLS handshake failed"_s)));
    case QAbstractSocket::RemoteHostClosedError:
      return protocolError(u"Connection closed before the response was complete"_s);
    default:
      break;
  }
  return TransportError(TransportErrorKind::Unknown, url, failed.status);
}

}  // namespace zelvo
