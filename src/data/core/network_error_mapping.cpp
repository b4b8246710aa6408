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
  const auto offline = [&] {
    return socketError(u"Network is unreachable"_s,
                       OsError{kNetworkUnreachable, u"Network is unreachable"_s}, url);
  };
  const auto protocolError = [&](const QString& message) {
    return TransportError(TransportErrorKind::Unknown, url, failed.status,
                          std::make_exception_ptr(HttpProtocolError(message)));
  };
  switch (failed.error) {
    case QNetworkReply::HostNotFoundError:
      return connectionError(socketError(u"Failed host lookup"_s, std::nullopt, url));
    case QNetworkReply::ConnectionRefusedError:
      return connectionError(socketError(
          u"Connection refused"_s, OsError{kConnectionRefused, u"Connection refused"_s}, url));
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
      return connectionError(offline());
    case QNetworkReply::UnknownNetworkError:
      return connectionError(failed.networkUnreachable
                                 ? offline()
                                 : socketError(u"Network error"_s, std::nullopt, url));
    case QNetworkReply::TimeoutError:
      // Qt's own socket time-out, which only fires while connecting.
      return TransportError(TransportErrorKind::ConnectTimeout, url, failed.status);
    case QNetworkReply::OperationCanceledError:
      return TransportError(TransportErrorKind::Cancelled, url, failed.status);
    case QNetworkReply::SslHandshakeFailedError:
      return TransportError(TransportErrorKind::BadCertificate, url, failed.status,
                            std::make_exception_ptr(TlsError(u"TLS handshake failed"_s)));
    case QNetworkReply::RemoteHostClosedError:
      return protocolError(u"Connection closed before the response was complete"_s);
    case QNetworkReply::ProtocolFailure:
      return protocolError(u"Malformed HTTP response"_s);
    case QNetworkReply::UnknownContentError:
      // What Qt reports for a body it cannot decompress, or stops decompressing.
      return protocolError(u"The response body cannot be decompressed"_s);
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
      return TransportError(TransportErrorKind::BadResponse, url, failed.status);
    default:
      break;
  }
  return TransportError(TransportErrorKind::Unknown, url, failed.status);
}

}  // namespace zelvo
