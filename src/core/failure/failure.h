#pragma once

#include <QDateTime>
#include <QException>
#include <QString>
#include <QUrl>
#include <exception>
#include <optional>
#include <variant>

namespace zelvo {

// The kinds of expected failure on the data side. Each is a plain immutable value; code that
// reacts to a failure dispatches on its kind. `host` fields hold a host, optionally followed by
// ":" and a port, never a whole address.

// Something nothing else recognised; keeps the original error for diagnosis.
struct UnknownFailure {
  static constexpr char kName[] = "UnknownFailure";
  std::exception_ptr error;
  QString errorText;  // what() of a std::exception, a fixed text for anything else
};

struct CancelledFailure {
  static constexpr char kName[] = "CancelledFailure";
};

struct TlsFailure {
  static constexpr char kName[] = "TlsFailure";
};

struct InvalidGuideFailure {
  static constexpr char kName[] = "InvalidGuideFailure";
  QString message;
};

struct InvalidPlaylistFailure {
  static constexpr char kName[] = "InvalidPlaylistFailure";
  QString message;
};

struct NotIptvServerFailure {
  static constexpr char kName[] = "NotIptvServerFailure";
  QString message;
};

struct AccountDisabledFailure {
  static constexpr char kName[] = "AccountDisabledFailure";
  QString status;  // the account status as the server wrote it
};

struct AccountExpiredFailure {
  static constexpr char kName[] = "AccountExpiredFailure";
  std::optional<QDateTime> expiresAt;
};

struct InvalidCredentialsFailure {
  static constexpr char kName[] = "InvalidCredentialsFailure";
};

struct AccessDeniedFailure {
  static constexpr char kName[] = "AccessDeniedFailure";
  int statusCode = 0;
};

struct ServerErrorFailure {
  static constexpr char kName[] = "ServerErrorFailure";
  int statusCode = 0;
  std::optional<QString> host;
};

// Which of the HTTP client's waits ran out: the connect time-out (10 s, until the request is
// sent) or the receive time-out (90 s, for the response to begin and between received pieces).
// Time-outs that no phase of a request explains (the system's own connect time-out, an
// operation's time-out) count as connecting.
enum class TimeoutPhase { Connecting, Receiving };

struct ServerTimeoutFailure {
  static constexpr char kName[] = "ServerTimeoutFailure";
  std::optional<QString> host;
  TimeoutPhase phase = TimeoutPhase::Connecting;
};

struct ConnectionRefusedFailure {
  static constexpr char kName[] = "ConnectionRefusedFailure";
  std::optional<QString> host;
};

struct HostNotFoundFailure {
  static constexpr char kName[] = "HostNotFoundFailure";
  std::optional<QString> host;
};

struct OfflineFailure {
  static constexpr char kName[] = "OfflineFailure";
};

using FailureKind =
    std::variant<UnknownFailure, CancelledFailure, TlsFailure, InvalidGuideFailure,
                 InvalidPlaylistFailure, NotIptvServerFailure, AccountDisabledFailure,
                 AccountExpiredFailure, InvalidCredentialsFailure, AccessDeniedFailure,
                 ServerErrorFailure, ServerTimeoutFailure, ConnectionRefusedFailure,
                 HostNotFoundFailure, OfflineFailure>;

// An expected failure of the data side, thrown and caught as an exception. It derives from
// QException so that QtConcurrent carries it across threads with its kind intact.
class ZelvoFailure : public QException {
 public:
  explicit ZelvoFailure(FailureKind kind);

  // Converts anything that was thrown into a failure. A ZelvoFailure passes unchanged; transport,
  // socket, TLS, time-out, format and HTTP protocol errors map to their kinds; anything else
  // becomes UnknownFailure. `uri`, when given, is the address of the request that failed; only
  // its host and port reach the result.
  static ZelvoFailure from(std::exception_ptr error,
                           const std::optional<QUrl>& uri = std::nullopt) noexcept;

  static ZelvoFailure cancelled();
  static ZelvoFailure invalidCredentials();
  static ZelvoFailure offline();
  // The server answered 404: NotIptvServerFailure with the message "HTTP 404".
  static ZelvoFailure notFound();

  const FailureKind& kind() const { return kind_; }

  template <class K>
  const K* as() const {
    return std::get_if<K>(&kind_);
  }

  template <class K>
  bool is() const {
    return std::holds_alternative<K>(kind_);
  }

  // "UnknownFailure(" + the wrapped error's text + ")" for UnknownFailure, the kind's name for
  // every other kind.
  QString toString() const;
  // The kind's name.
  const char* what() const noexcept override;

  void raise() const override;
  ZelvoFailure* clone() const override;

 private:
  FailureKind kind_;
};

}  // namespace zelvo
