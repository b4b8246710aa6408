#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <exception>
#include <optional>

namespace zelvo {

// The errors that the network, TLS and parsing layers raise before they reach the failure family.
// This model is neutral: the HTTP client maps Qt's network errors into it, and the JSON and text
// parsers throw FormatError themselves. ZelvoFailure::from turns any of them into a failure.

// Base of the low-level errors: carries a readable text for what().
class LowLevelError : public std::exception {
 public:
  explicit LowLevelError(QString text);
  const QString& text() const { return text_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString text_;
  QByteArray utf8_;
};

// What the operating system said about a failed socket operation.
struct OsError {
  std::optional<int> code;         // errno-style number, when known
  std::optional<QString> message;  // the system's message, when known
};

// A socket failed: name resolution, connect, read or write. When name resolution fails, the
// text contains "Failed host lookup".
class SocketError : public LowLevelError {
 public:
  SocketError(QString text, std::optional<OsError> os, std::optional<QString> remoteHost);
  const std::optional<OsError>& os() const { return os_; }
  // The remote peer: its host name when it has one, else its numeric address.
  const std::optional<QString>& remoteHost() const { return remoteHost_; }

 private:
  std::optional<OsError> os_;
  std::optional<QString> remoteHost_;
};

// A TLS handshake or certificate error.
class TlsError : public LowLevelError {
 public:
  using LowLevelError::LowLevelError;
};

// An asynchronous operation ran out of time.
class TimeoutError : public LowLevelError {
 public:
  using LowLevelError::LowLevelError;
};

// Input that could not be parsed; the text says what was wrong, never the input itself.
class FormatError : public LowLevelError {
 public:
  using LowLevelError::LowLevelError;
};

// The peer broke the HTTP protocol (malformed status line, bad chunking, ...).
class HttpProtocolError : public LowLevelError {
 public:
  using LowLevelError::LowLevelError;
};

enum class TransportErrorKind {
  ConnectTimeout,
  SendTimeout,
  ReceiveTimeout,
  ResponseTransformTimeout,
  BadCertificate,
  Cancelled,
  BadResponse,
  ConnectionError,
  Unknown,
};

// A failed HTTP request as the HTTP client reports it.
class TransportError : public LowLevelError {
 public:
  TransportError(TransportErrorKind kind, QUrl requestUrl, std::optional<int> responseStatus = {},
                 std::exception_ptr underlying = {});

  TransportErrorKind kind() const { return kind_; }
  const QUrl& requestUrl() const { return requestUrl_; }
  // The response's status code; absent when there was no response or it had no code.
  std::optional<int> responseStatus() const { return responseStatus_; }
  // For connection and unknown errors: the socket, TLS or other error underneath, when known.
  const std::exception_ptr& underlying() const { return underlying_; }

 private:
  TransportErrorKind kind_;
  QUrl requestUrl_;
  std::optional<int> responseStatus_;
  std::exception_ptr underlying_;
};

}  // namespace zelvo
