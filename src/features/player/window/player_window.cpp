/*
 * Carries the player's requests to the window's host as channel messages and keeps two observable
 * flags from what comes back. Full screen follows the answers to the bridge's own requests,
 * picture-in-picture the host's notices. Requests go through `call`, which first makes sure that
 * the handler for those notices is in place.
 */
#include "features/player/window/player_window.h"

#include <QJSEngine>
#include <QPointer>
#include <QVariantMap>

#include "core/platform/message_channels_provider.h"
#include "shared/widgets/widget_services.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QString windowChannel() {
  return QString::fromLatin1(engine::kWindowChannel);
}

// An absent size is sent as a null value, so its key stays in the message.
QVariant valueOrNull(std::optional<int> value) {
  return value ? QVariant(*value) : QVariant();
}

}  // namespace

// The parameter is moved from first, so the client is built from the member, which must stay
// declared before `client_`.
PlayerWindow::PlayerWindow(std::shared_ptr<engine::MessageChannels> channels)
    : channels_(std::move(channels)), client_(*channels_) {
  connect(&fullscreen_, &ObservableBase::changed, this, &PlayerWindow::fullscreenChanged);
  connect(&inPip_, &ObservableBase::changed, this, &PlayerWindow::inPipChanged);
}

PlayerWindow::~PlayerWindow() {
  // The channels outlive the bridge; their handler must not call into it once it is gone.
  if (listening_)
    channels_->setHandler(windowChannel(), {});
}

QCoro::Task<> PlayerWindow::setFullscreen(bool value) {
  // The bridge may be destroyed during the wait; the pointer then reads null and the flag is left
  // alone.
  const QPointer<PlayerWindow> self(this);
  auto answer = call(u"setFullScreen"_s, QVariantMap{{u"value"_s, value}});
  const QVariant reached = co_await answer;
  if (self == nullptr)
    co_return;
  // Stores what was reached, not what was asked: a request for true answered with false, with a
  // number or not at all gives false.
  fullscreen_.set(reached.typeId() == QMetaType::Bool && reached.toBool());
}

QCoro::Task<> PlayerWindow::setBrightness(std::optional<double> value) {
  auto answer = call(u"setBrightness"_s, QVariantMap{{u"value"_s, value.value_or(-1.0)}});
  // Code added after this wait that uses a member would need the same check as in setFullscreen.
  co_await answer;
}

QCoro::Task<> PlayerWindow::setAutoPip(bool enabled, std::optional<int> width,
                                       std::optional<int> height) {
  auto answer = call(u"setAutoPip"_s, QVariantMap{{u"enabled"_s, enabled},
                                                  {u"w"_s, valueOrNull(width)},
                                                  {u"h"_s, valueOrNull(height)}});
  co_await answer;
}

QCoro::Task<> PlayerWindow::exitImmersive() {
  // Sends nothing when the last answer already says that full screen is off.
  if (!fullscreen_.value())
    co_return;
  auto leaving = setFullscreen(false);
  co_await leaving;
}

// Not a coroutine itself, so the handler is registered at once, before the client is asked to
// send.
QCoro::Task<QVariant> PlayerWindow::call(QString method, QVariant arguments) {
  listen();
  return client_.call(std::move(method), std::move(arguments));
}

void PlayerWindow::listen() {
  if (listening_)
    return;
  // Registers the handler once, and tells the destructor that there is one to remove.
  listening_ = true;
  channels_->setHandler(windowChannel(), [this](const QString& method, const QVariant& arguments) {
    return serve(method, arguments);
  });
}

// Other methods are answered with success too and change nothing. A "pipChanged" whose argument is
// not a bool counts as false.
engine::MethodResult PlayerWindow::serve(const QString& method, const QVariant& arguments) {
  if (method == u"pipChanged"_s)
    inPip_.set(arguments.typeId() == QMetaType::Bool && arguments.toBool());
  return engine::MethodResult::success();
}

const Provider<PlayerWindow> playerWindowProvider{[](Providers& providers) {
  return std::make_shared<PlayerWindow>(providers.share(messageChannelsProvider));
}};

// Hands QML the same object that C++ code gets from the provider, so both see the same flags.
PlayerWindow* PlayerWindowForeign::create(QQmlEngine* qmlEngine, QJSEngine*) {
  PlayerWindow& window = WidgetServices::of(qmlEngine)->providers().get(playerWindowProvider);
  // The container owns it; QML must never delete it.
  QJSEngine::setObjectOwnership(&window, QJSEngine::CppOwnership);
  return &window;
}

}  // namespace zelvo
