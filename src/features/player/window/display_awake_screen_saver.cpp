#include "features/player/window/display_awake_screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QDBusMessage screenSaverCall(const QString& method, const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(u"org.freedesktop.ScreenSaver"_s,
                                                        u"/org/freedesktop/ScreenSaver"_s,
                                                        u"org.freedesktop.ScreenSaver"_s, method);
  message.setArguments(arguments);
  // A screen saver that is not running blanks nothing: never start one just to hold it off.
  message.setAutoStartService(false);
  return message;
}

void uninhibit(const QDBusConnection& bus, uint cookie) {
  bus.send(screenSaverCall(u"UnInhibit"_s, {cookie}));
}

// Counts the tokens handed out and keeps one inhibition while any is alive. The inhibition's
// cookie arrives later than the request: tokens may come and go meanwhile, so the answer is
// weighed against the count at the time it arrives.
class ScreenSaverDisplayAwake final : public DisplayAwake,
                                      public std::enable_shared_from_this<ScreenSaverDisplayAwake> {
 public:
  explicit ScreenSaverDisplayAwake(const QDBusConnection& bus) : bus_(bus) {}

  ~ScreenSaverDisplayAwake() override {
    if (cookie_)
      uninhibit(bus_, *cookie_);
  }

  ScreenSaverDisplayAwake(const ScreenSaverDisplayAwake&) = delete;
  ScreenSaverDisplayAwake& operator=(const ScreenSaverDisplayAwake&) = delete;

  std::shared_ptr<void> keepAwake() override {
    hold();
    return std::make_shared<Token>(weak_from_this());
  }

 private:
  // Gives its hold back when the last copy goes, unless the service went first.
  class Token {
   public:
    explicit Token(std::weak_ptr<ScreenSaverDisplayAwake> owner) : owner_(std::move(owner)) {}
    ~Token() {
      if (const auto owner = owner_.lock())
        owner->release();
    }

    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;

   private:
    std::weak_ptr<ScreenSaverDisplayAwake> owner_;
  };

  void hold() {
    ++holders_;
    if (holders_ == 1 && !asking_ && !cookie_)
      inhibit();
  }

  void release() {
    --holders_;
    if (holders_ == 0 && cookie_) {
      uninhibit(bus_, *cookie_);
      cookie_.reset();
    }
  }

  void inhibit() {
    if (!bus_.isConnected())
      return;
    asking_ = true;
    const QDBusPendingCall pending =
        bus_.asyncCall(screenSaverCall(u"Inhibit"_s, {u"Zelvo"_s, u"Playing video"_s}));
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [owner = weak_from_this(), bus = bus_](QDBusPendingCallWatcher* finished) {
                       finished->deleteLater();
                       const QDBusPendingReply<uint> reply = *finished;
                       const auto cookie =
                           reply.isValid() ? std::optional(reply.value()) : std::nullopt;
                       if (const auto self = owner.lock()) {
                         self->inhibited(cookie);
                       } else if (cookie) {
                         // Granted after this was gone: nothing holds it any more.
                         uninhibit(bus, *cookie);
                       }
                     });
  }

  // Settles an answer to Inhibit; none when the screen saver is missing or refused.
  void inhibited(std::optional<uint> cookie) {
    asking_ = false;
    if (!cookie)
      return;
    if (holders_ > 0) {
      cookie_ = cookie;
    } else {
      uninhibit(bus_, *cookie);
    }
  }

  QDBusConnection bus_;
  int holders_ = 0;
  bool asking_ = false;
  std::optional<uint> cookie_;
};

}  // namespace

std::shared_ptr<DisplayAwake> screenSaverDisplayAwake(const QDBusConnection& bus) {
  return std::make_shared<ScreenSaverDisplayAwake>(bus);
}

}  // namespace zelvo
