#include "core/failure/failure.h"

#include <utility>

#include "core/failure/transport_error.h"
#include "core/logging/exception_text.h"
#include "core/logging/log_categories.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

using Host = std::optional<QString>;

// The host of `uri`, followed by ":" and the port when the address names one other than its
// scheme's default. Nothing else of the address (path, query, credentials) is kept.
QString hostPort(const QUrl& uri) {
  const int port = uri.port();
  const int defaultPort = uri.scheme() == u"http"_s ? 80 : uri.scheme() == u"https"_s ? 443 : -1;
  if (port == -1 || port == defaultPort) {
    return uri.host();
  }
  return uri.host() + u':' + QString::number(port);
}

bool isTransportError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TransportError&) {
    return true;
  } catch (...) {
    return false;
  }
}

// The one place where an error that no kind recognised becomes UnknownFailure, and is logged:
// a connection that the transport could not tell more of as information, anything else as a
// warning, since it is most likely a fault of the program. `address` is the request's, whose
// credentials the line masks.
ZelvoFailure unknown(std::exception_ptr error, QString text, const QString& address) {
  const QString line = u"unrecognised error: "_s + exceptionText(error, address);
  if (error && isTransportError(error)) {
    qCInfo(failureLog).noquote() << line;
  } else {
    qCWarning(failureLog).noquote() << line;
  }
  return ZelvoFailure(UnknownFailure{std::move(error), std::move(text)});
}

// For a thrown value that is not a std::exception and so has no text of its own.
ZelvoFailure unknown(std::exception_ptr error, const QString& address) {
  return unknown(std::move(error), u"unknown error"_s, address);
}

ZelvoFailure fromStatus(int statusCode, const Host& host) {
  if (statusCode == 401 || statusCode == 403) {
    return ZelvoFailure(AccessDeniedFailure{statusCode});
  }
  if (statusCode == 404) {
    return ZelvoFailure::notFound();
  }
  if (statusCode < 500) {
    return ZelvoFailure(NotIptvServerFailure{u"HTTP "_s + QString::number(statusCode)});
  }
  return ZelvoFailure(ServerErrorFailure{statusCode, host});
}

ZelvoFailure fromSocket(const SocketError& error, const Host& host) {
  const QString text = error.text().toLower();
  const int code = error.os() ? error.os()->code.value_or(0) : 0;  // 0: no number known
  const QString os = error.os() ? error.os()->message.value_or(QString()).toLower() : QString();

  if (text.contains(u"failed host lookup"_s) || os.contains(u"no address associated"_s) ||
      os.contains(u"nodename nor servname"_s)) {
    return ZelvoFailure(HostNotFoundFailure{host ? host : error.remoteHost()});
  }
  // ENETUNREACH and ENETDOWN on Linux; other systems are recognised by the message.
  if (code == 101 || code == 100 || os.contains(u"network is unreachable"_s)) {
    return ZelvoFailure::offline();
  }
  // ECONNREFUSED and EHOSTUNREACH on Linux.
  if (code == 111 || code == 113 || os.contains(u"refused"_s)) {
    return ZelvoFailure(ConnectionRefusedFailure{host});
  }
  if (os.contains(u"timed out"_s)) {
    return ZelvoFailure(ServerTimeoutFailure{host, TimeoutPhase::Connecting});
  }
  return ZelvoFailure(ConnectionRefusedFailure{host});
}

// Errors from below the HTTP layer: sockets, TLS, time-outs and parsers. `address` is the
// request's, when known.
ZelvoFailure fromLowLevel(const std::exception_ptr& error, const Host& host,
                          const QString& address) {
  try {
    std::rethrow_exception(error);
  } catch (const ZelvoFailure& failure) {
    return failure;
  } catch (const TimeoutError&) {
    return ZelvoFailure(ServerTimeoutFailure{host, TimeoutPhase::Connecting});
  } catch (const TlsError&) {
    return ZelvoFailure(TlsFailure{});
  } catch (const SocketError& socketError) {
    return fromSocket(socketError, host);
  } catch (const FormatError& formatError) {
    return ZelvoFailure(NotIptvServerFailure{formatError.text()});
  } catch (const HttpProtocolError& protocolError) {
    return ZelvoFailure(NotIptvServerFailure{protocolError.text()});
  } catch (const std::exception& other) {
    return unknown(error, QString::fromUtf8(other.what()), address);
  } catch (...) {
    return unknown(error, address);
  }
}

// `thrown` is the exception that holds `error`, wrapped as it is when there is nothing beneath.
ZelvoFailure fromTransport(const TransportError& error, const std::exception_ptr& thrown,
                           const Host& host, const QString& address) {
  switch (error.kind()) {
    case TransportErrorKind::ConnectTimeout:
    case TransportErrorKind::SendTimeout:
      return ZelvoFailure(ServerTimeoutFailure{host, TimeoutPhase::Connecting});
    case TransportErrorKind::ReceiveTimeout:
    case TransportErrorKind::ResponseTransformTimeout:
      return ZelvoFailure(ServerTimeoutFailure{host, TimeoutPhase::Receiving});
    case TransportErrorKind::BadCertificate:
      return ZelvoFailure(TlsFailure{});
    case TransportErrorKind::Cancelled:
      return ZelvoFailure::cancelled();
    case TransportErrorKind::BadResponse:
      return fromStatus(error.responseStatus().value_or(0), host);
    case TransportErrorKind::ConnectionError:
    case TransportErrorKind::Unknown:
      break;
  }
  return fromLowLevel(error.underlying() ? error.underlying() : thrown, host, address);
}

}  // namespace

ZelvoFailure::ZelvoFailure(FailureKind kind) : kind_(std::move(kind)) {}

ZelvoFailure ZelvoFailure::from(std::exception_ptr error, const std::optional<QUrl>& uri) noexcept {
  const Host host = uri ? Host(hostPort(*uri)) : std::nullopt;
  const QString address = uri ? uri->toString() : QString();
  if (!error) {
    return unknown(error, address);
  }
  try {
    std::rethrow_exception(error);
  } catch (const ZelvoFailure& failure) {
    return failure;
  } catch (const TransportError& transportError) {
    const QUrl& request = transportError.requestUrl();
    return fromTransport(transportError, error, host ? host : Host(hostPort(request)),
                         uri ? address : request.toString());
  } catch (...) {
    return fromLowLevel(error, host, address);
  }
}

ZelvoFailure ZelvoFailure::cancelled() {
  return ZelvoFailure(CancelledFailure{});
}

ZelvoFailure ZelvoFailure::invalidCredentials() {
  return ZelvoFailure(InvalidCredentialsFailure{});
}

ZelvoFailure ZelvoFailure::offline() {
  return ZelvoFailure(OfflineFailure{});
}

ZelvoFailure ZelvoFailure::notFound() {
  return ZelvoFailure(NotIptvServerFailure{u"HTTP 404"_s});
}

QString ZelvoFailure::toString() const {
  if (const auto* unknownFailure = as<UnknownFailure>()) {
    return u"UnknownFailure("_s + unknownFailure->errorText + u')';
  }
  return QString::fromLatin1(what());
}

const char* ZelvoFailure::what() const noexcept {
  return std::visit([](const auto& kind) -> const char* { return kind.kName; }, kind_);
}

void ZelvoFailure::raise() const {
  throw *this;
}

ZelvoFailure* ZelvoFailure::clone() const {
  return new ZelvoFailure(*this);
}

}  // namespace zelvo
