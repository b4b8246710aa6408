/*
 * Builds the low-level errors that ZelvoFailure::from later sorts into failure kinds. Each
 * constructor here passes a text down to LowLevelError, which holds it both as a QString and as
 * UTF-8 bytes. A TransportError takes its text from its kind alone; the URL, status and underlying
 * error travel beside it as fields.
 */
#include "core/failure/transport_error.h"

#include <utility>

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// A short description of what went wrong; the request address stays out of it, since these texts
// end up in logs and on screen.
QString describe(TransportErrorKind kind) {
  switch (kind) {
    case TransportErrorKind::ConnectTimeout:
      return u"connect time-out"_s;
    case TransportErrorKind::SendTimeout:
      return u"send time-out"_s;
    case TransportErrorKind::ReceiveTimeout:
      return u"receive time-out"_s;
    case TransportErrorKind::ResponseTransformTimeout:
      return u"response-transform time-out"_s;
    case TransportErrorKind::BadCertificate:
      return u"bad certificate"_s;
    case TransportErrorKind::Cancelled:
      return u"cancelled"_s;
    case TransportErrorKind::BadResponse:
      return u"bad response"_s;
    case TransportErrorKind::ConnectionError:
      return u"connection error"_s;
    case TransportErrorKind::Unknown:
      break;
  }
  return u"unknown transport error"_s;
}

}  // namespace

// text_ is declared before utf8_, so it is already filled when toUtf8() reads it; what() points
// into utf8_, so that pointer is valid only while the error lives.
LowLevelError::LowLevelError(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}

SocketError::SocketError(QString text, std::optional<OsError> os, std::optional<QString> remoteHost)
    : LowLevelError(std::move(text)), os_(std::move(os)), remoteHost_(std::move(remoteHost)) {}

TransportError::TransportError(TransportErrorKind kind, QUrl requestUrl,
                               std::optional<int> responseStatus, std::exception_ptr underlying)
    : LowLevelError(describe(kind)),
      kind_(kind),
      requestUrl_(std::move(requestUrl)),
      responseStatus_(responseStatus),
      underlying_(std::move(underlying)) {}

}  // namespace zelvo
