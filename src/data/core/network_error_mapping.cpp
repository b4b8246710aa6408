#include "data/core/network_error_mapping.h"

#include <curl/curl.h>

#include <cerrno>

#include "data/core/http_response_checks.h"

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
  const auto tlsError = [&](const QString& message) {
    return TransportError(TransportErrorKind::BadCertificate, url, failed.status,
                          std::make_exception_ptr(TlsError(message)));
  };
  switch (failed.fault) {
    case ConnectionFault::HostNotFound:
      return connectionError(socketError(u"Failed host lookup"_s, std::nullopt, url));
    case ConnectionFault::Refused:
      return connectionError(socketError(
          u"Connection refused"_s, OsError{kConnectionRefused, u"Connection refused"_s}, url));
    case ConnectionFault::NetworkUnreachable:
      return connectionError(socketError(u"Network is unreachable"_s,
                                         OsError{kNetworkUnreachable, u"Network is unreachable"_s},
                                         url));
    case ConnectionFault::NetworkError:
      return connectionError(socketError(u"Network error"_s, std::nullopt, url));
    case ConnectionFault::TimedOut:
      return TransportError(TransportErrorKind::ConnectTimeout, url, failed.status);
    case ConnectionFault::TlsHandshake:
      return tlsError(u"TLS handshake failed"_s);
    case ConnectionFault::UntrustedCertificate:
      return tlsError(u"The server's certificate is not trusted"_s);
    case ConnectionFault::ClosedEarly:
      return protocolError(u"Connection closed before the response was complete"_s);
    case ConnectionFault::Malformed:
      return protocolError(QString::fromUtf16(kMalformedResponseText));
    case ConnectionFault::UnreadableHead:
      return protocolError(QString::fromUtf16(kUnreadableHeadersText));
    case ConnectionFault::Unknown:
      break;
  }
  return TransportError(TransportErrorKind::Unknown, url, failed.status);
}

ConnectionFault connectionFaultOf(int curlCode, long osError) {
  switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return ConnectionFault::HostNotFound;
    case CURLE_COULDNT_CONNECT:
      if (osError == ECONNREFUSED) {
        return ConnectionFault::Refused;
      }
      return osError == ENETUNREACH || osError == EHOSTUNREACH ? ConnectionFault::NetworkUnreachable
                                                               : ConnectionFault::NetworkError;
    case CURLE_OPERATION_TIMEDOUT:
      return ConnectionFault::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
      return ConnectionFault::UntrustedCertificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return ConnectionFault::TlsHandshake;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return ConnectionFault::ClosedEarly;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:  // an answer without a status line (HTTP/0.9)
    case CURLE_BAD_CONTENT_ENCODING:
      return ConnectionFault::Malformed;
    case CURLE_OUT_OF_MEMORY:  // a header line longer than libcurl keeps
      return ConnectionFault::UnreadableHead;
    default:
      break;
  }
  return ConnectionFault::Unknown;
}

}  // namespace zelvo
