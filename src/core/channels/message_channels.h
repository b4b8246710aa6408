#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// The contract between the application and the embedding layer, which serves the channels; it
// stands in core, below both, so that each sees it without reaching into the other.
namespace zelvo::engine {

// The channel on which the runner serves window and system requests.
inline constexpr char kWindowChannel[] = "app.zelvo.player/window";

// The answer to a method call on a message channel.
struct MethodResult {
  enum class Kind { success, error, notImplemented };

  Kind kind = Kind::notImplemented;
  QVariant value;         // with success
  QString errorCode;      // with error
  QString errorMessage;   // with error
  QVariant errorDetails;  // with error

  static MethodResult success(QVariant value = {}) {
    return {Kind::success, std::move(value), {}, {}, {}};
  }
  static MethodResult error(QString code, QString message, QVariant details = {}) {
    return {Kind::error, {}, std::move(code), std::move(message), std::move(details)};
  }
  static MethodResult notImplemented() { return {}; }
};

// Named channels between the application and the platform code of the runner: the application
// calls methods, the runner serves them. Arguments and answers are copied values, so neither side
// holds the other's memory. Calls are answered on a later turn of the caller's event loop; a
// method that nobody serves is answered as not implemented.
class MessageChannels {
 public:
  using Handler = std::function<MethodResult(const QString& method, const QVariant& arguments)>;
  using Reply = std::function<void(const MethodResult&)>;

  virtual ~MessageChannels() = default;

  // Serves every method of `channel`; replaces an earlier handler.
  virtual void setHandler(const QString& channel, Handler handler) = 0;
  // Calls `method` on `channel`; `reply` receives the answer.
  virtual void invoke(const QString& channel, const QString& method, const QVariant& arguments,
                      Reply reply) = 0;
};

}  // namespace zelvo::engine
